/// The base of everything that waits: its timers, transitions, requests and listeners end with it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/lifetime.hpp"
#include "engine/core/time.hpp"
#include "engine/core/tween.hpp"

namespace engine {

class Scheduler;

/// Derive from it, or hold one as a member for work that should end earlier (see `cancelAll`).
/// A callback may cancel anything and may destroy its own owner.
class Owner {
public:
    explicit Owner(Scheduler& scheduler);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Runs from the loop, never inside the call, even with a delay of 0.
    Task after(Millis delay, Callback action) const;

    /// Runs `times` times, or for ever when that is 0.
    Task every(Millis period, Callback action, int times = 0) const;

    /// Runs once a frame with the time since the previous frame.
    Task everyFrame(std::function<void(Millis)> action) const;

    /// Moves a display object. With time 0 the values apply at once; `done` always comes from the loop,
    /// and not at all if the object is removed first. On a shared property the later transition wins.
    Task animate(std::shared_ptr<Animatable> object, const Tween& to, Millis time, Callback done = {}) const;
    Task animate(std::shared_ptr<Animatable> object, const Tween& to, Motion motion,
                 Callback done = {}) const;

    /// A transition of anything else: `step` gets the eased progress each frame, ending at the full time.
    Task interpolate(Motion motion, std::function<void(double)> step, Callback done = {}) const;

    /// Wraps a callback that is handed to someone else, so that it does nothing once this owner has ended.
    template <typename Action>
    auto guard(Action action) const {
        return [lifetime = lifetime(), action = std::move(action)](auto&&... arguments) mutable {
            if (lifetime.alive()) action(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends everything started so far, listeners and guarded callbacks included. The owner stays usable.
    void cancelAll();

    Lifetime lifetime() const { return Lifetime(token_); }
    Scheduler& scheduler() const { return scheduler_; }

private:
    Scheduler& scheduler_;
    std::shared_ptr<const void> token_;
};

}  // namespace engine
