#include "engine/widgets/scroll_axis.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How much of the finger's way the content follows beyond an end.
constexpr double overshootGive = 0.4;
constexpr double springRate = 0.018;  ///< Per millisecond.
constexpr double restingVelocity = 0.01;
constexpr double restingOvershoot = 0.2;
/// The last stretch of a drag, which gives a fling its speed.
constexpr Millis trailTime = 100ms;
/// A stalled frame must not throw the content far beyond an end.
constexpr Millis longestStep = 50ms;

}  // namespace

ScrollAxis::ScrollAxis(double friction, double maxVelocity, bool bounce)
    : friction_(std::clamp(friction, 0.0, 1.0)), maxVelocity_(std::abs(maxVelocity)), bounce_(bounce) {}

double ScrollAxis::heldWithin(double position) const {
    return std::clamp(position, -range_, 0.0);
}

void ScrollAxis::setRange(double range) {
    range_ = std::max(range, 0.0);
}

void ScrollAxis::jumpTo(double position) {
    position_ = position;
    velocity_ = 0;
}

void ScrollAxis::grab(Millis now) {
    velocity_ = 0;
    trail_ = {{now, 0}};
}

void ScrollAxis::dragBy(double distance, Millis now) {
    const double pulledTo = heldWithin(position_) + overshoot() / overshootGive + distance;
    position_ = std::lerp(heldWithin(pulledTo), pulledTo, bounce_ ? overshootGive : 0);

    trail_.push_back({now, (trail_.empty() ? 0 : trail_.back().travelled) + distance});
    while (now - trail_.front().time > trailTime) trail_.pop_front();
}

void ScrollAxis::fling() {
    if (trail_.empty() || overshoot() != 0) return;
    const Millis time = trail_.back().time - trail_.front().time;
    if (time <= 0ms) return;
    const double distance = trail_.back().travelled - trail_.front().travelled;
    velocity_ = std::clamp(distance / time.count(), -maxVelocity_, maxVelocity_);
}

bool ScrollAxis::glide(Millis elapsed) {
    const Millis step = std::min(elapsed, longestStep);
    if (overshoot() == 0) {
        coast(step);
    } else {
        springBack(step);
    }

    const bool stoppedByEnd = !bounce_ && overshoot() != 0;
    const bool spent = std::abs(velocity_) < restingVelocity && std::abs(overshoot()) < restingOvershoot;
    if (!stoppedByEnd && !spent) return true;
    jumpTo(heldWithin(position_));
    return false;
}

void ScrollAxis::coast(Millis elapsed) {
    position_ += velocity_ * elapsed.count();
    velocity_ *= std::pow(friction_, elapsed / frameTime);
}

// A critically damped spring, solved exactly so that it is steady at any frame rate.
void ScrollAxis::springBack(Millis elapsed) {
    const double stretch = overshoot();
    const double push = (velocity_ + springRate * stretch) * elapsed.count();
    const double decay = std::exp(-springRate * elapsed.count());
    position_ = heldWithin(position_) + (stretch + push) * decay;
    velocity_ = (velocity_ - springRate * push) * decay;
}

}  // namespace engine
