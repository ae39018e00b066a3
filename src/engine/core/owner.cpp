/*
 * Turns an owner's requests into agenda entries stamped with its lifetime. The token is the single
 * strong reference behind the `Lifetime` copies, so replacing or destroying it ends at once the
 * work stamped with it. The scheduler's loop runs the entries and tests that stamp first.
 */
#include "engine/core/owner.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/agenda.hpp"

namespace engine {

Owner::Owner(Scheduler& scheduler) : scheduler_(scheduler), token_(std::make_shared<char>()) {}

Owner::~Owner() = default;

Task Owner::after(Millis delay, Callback action) const {
    return every(delay, std::move(action), 1);
}

Task Owner::every(Millis period, Callback action, int times) const {
    Scheduler::Agenda::Timer timer;
    timer.owner = lifetime();
    // A negative period counts as 0, and a repeating timer with period 0 runs once each frame.
    timer.period = std::max(period, Millis::zero());
    timer.due = scheduler_.now() + timer.period;
    timer.runsLeft = times;
    timer.action = std::move(action);
    return scheduler_.agenda_->add(std::move(timer));
}

Task Owner::everyFrame(std::function<void(Millis)> action) const {
    return scheduler_.agenda_->add(Scheduler::Agenda::FrameListener{{lifetime()}, std::move(action)});
}

Task Owner::animate(std::shared_ptr<Animatable> object, const Tween& to, Millis time, Callback done) const {
    Motion motion;
    motion.time = time;
    return animate(std::move(object), to, std::move(motion), std::move(done));
}

Task Owner::animate(std::shared_ptr<Animatable> object, const Tween& to, Motion motion, Callback done) const {
    // The empty handle is never pending, and `done` will not run.
    if (!object || object->removed()) return {};

    Scheduler::Agenda::Transition transition;
    transition.owner = lifetime();
    transition.motion = std::move(motion);
    transition.object = std::move(object);
    transition.done = std::move(done);

    const auto track = [&](Property property, std::optional<double> target) {
        if (target) transition.tracks.push_back({property, *target});
    };
    track(Property::X, to.x);
    track(Property::Y, to.y);
    track(Property::Alpha, to.alpha);
    // The axis's own scale wins over the common one: scale 2 with xScale 3 gives 3 by 2.
    track(Property::XScale, to.xScale ? to.xScale : to.scale);
    track(Property::YScale, to.yScale ? to.yScale : to.scale);
    track(Property::Rotation, to.rotation);
    track(Property::Width, to.width);
    track(Property::Height, to.height);
    track(Property::MaskX, to.maskX);
    track(Property::MaskY, to.maskY);
    return scheduler_.agenda_->add(std::move(transition));
}

// Having no object, it has no tracks, competes with no other transition and ends early only by
// being cancelled or losing its owner.
Task Owner::interpolate(Motion motion, std::function<void(double)> step, Callback done) const {
    Scheduler::Agenda::Transition transition;
    transition.owner = lifetime();
    transition.motion = std::move(motion);
    transition.step = std::move(step);
    transition.done = std::move(done);
    return scheduler_.agenda_->add(std::move(transition));
}

void Owner::cancelAll() {
    // The old token dies here, so existing lifetimes expire, while later calls hand out the new
    // one.
    token_ = std::make_shared<char>();
}

}  // namespace engine
