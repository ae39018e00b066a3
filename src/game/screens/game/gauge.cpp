/*
 * Turns the scheduler's clock into a reading of time played, and draws that reading as a sector.
 * The reading is the time since the start less the time spent paused, so pausing and jumping only
 * adjust those two figures. Each drawn frame replaces the previous polygon.
 */
#include "game/screens/game/gauge.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/scheduler.hpp"
#include "engine/display/shape.hpp"

namespace game {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

/// What differs with the quarter that the sector's edge is in. Points are in radii from the centre.
struct Quarter {
    // The square's corner that the edge passes within this quarter; y grows downwards, so the
    // first is at the upper right.
    Point corner;
    Point imageCentre;
    const char* image;
};

constexpr std::array<Quarter, 4> quarters{{
    {{1, -1}, {0.5, -0.5}, "images/quarter_vinyl.png"},
    {{1, 1}, {0.5, 0}, "images/half_vinyl.png"},
    {{-1, 1}, {0, 0}, "images/vinyl_timer.png"},
    {{-1, -1}, {0, 0}, "images/vinyl_timer.png"},
}};

}  // namespace

Gauge::Gauge(const Scheduler& clock, Point centre, double radius, Group parentGroup)
    : clock_(clock), centre_(centre), radius_(radius), parentGroup_(std::move(parentGroup)) {}

void Gauge::init(Seconds length) {
    stop();
    duration = length;
    paused = false;
}

// Does not clear time gathered by earlier pauses, so init or stop has to come before a fresh
// start.
void Gauge::launch() {
    running = true;
    paused = false;
    startedMoment = clock_.now();
}

void Gauge::pause() {
    // A second pause keeps the moment of the first, or the time between them would count as
    // played.
    if (!paused) lastPause_ = clock_.now();
    running = false;
    paused = true;
}

void Gauge::resume() {
    // Paused at 10 s and resumed at 14 s, it adds 4 s to what the reading leaves out.
    if (paused) pausedTime_ += clock_.now() - lastPause_;
    running = true;
    paused = false;
    getCurrentTime();
}

void Gauge::stop() {
    running = false;
    startedMoment = currentTime = stoppedTime = pausedTime_ = {};
    cleanPosition();
}

void Gauge::run() {
    if (running) {
        if (!paused) getCurrentTime();
        drawPosition();
    } else if (!paused) {
        cleanPosition();
    }
}

Seconds Gauge::getCurrentTime() {
    const Seconds until = paused ? lastPause_ : Seconds(clock_.now());
    // Started at 5 s with 4 s of pauses, the reading at 20 s is 11 s. While paused it stands at
    // the moment of the pause.
    return currentTime = until - startedMoment - pausedTime_;
}

void Gauge::setTo(Seconds time) {
    // Shifts the start so that the clock runs on from the new time: going from 11 s to 8 s moves
    // it 3 s later.
    startedMoment += getCurrentTime() - time;
    currentTime = time;
    drawPosition();
}

void Gauge::cleanPosition() {
    mask_.remove();
}

void Gauge::drawPosition() {
    // The old sector goes last, so that its picture stays decoded for the new one.
    const Object previous = std::exchange(mask_, {});
    if (currentTime > 0s && currentTime <= duration) {
        const double angle = 4 * quarterTurn * (currentTime / duration);
        // Counts the quarters touched: 15 s of 40 s is 135 degrees, or 1.5 quarters, which gives
        // 2. The clamp keeps rounding from pointing outside the table.
        const auto reached = static_cast<std::size_t>(std::clamp(std::ceil(angle / quarterTurn), 1.0, 4.0));
        const auto at = [this](Point radii) { return centre_ + Point{radii.x * radius_, radii.y * radius_}; };

        std::vector<Point> outline{centre_, getPosition(angle)};
        // Walks the corners backwards from the edge to the top. For 135 degrees these are the
        // lower right and the upper right, and the line up to the top centre closes the shape.
        for (std::size_t i = reached; i-- > 0;) outline.push_back(at(quarters[i].corner));
        outline.push_back(at({0, -1}));

        const Quarter& quarter = quarters[reached - 1];
        mask_ = Shape::polygon(parentGroup_, at(quarter.imageCentre), outline, quarter.image);
        mask_.setName("gauge");
    }
    previous.remove();
}

Point Gauge::getPosition(double angle) const {
    // Angle 0 points straight up and grows clockwise; the point lies one unit inside the radius.
    return centre_ + Point{std::sin(angle) * (radius_ - 1), -std::cos(angle) * (radius_ - 1)};
}

}  // namespace game
