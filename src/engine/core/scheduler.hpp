/// The clock, and the timers and transitions that run on it. Time passes only through `advance`.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/time.hpp"
#include "engine/core/tween.hpp"

namespace engine {

class Scheduler {
public:
    /// `calendar` gives the real date on a device and a virtual one in tests.
    explicit Scheduler(std::function<WallTime()> calendar);
    ~Scheduler();

    /// The time since launch; it stands still within a frame.
    Millis now() const;
    WallTime wallTime() const;

    /// One frame: due timers in the order they fall due, then transitions, then per-frame listeners.
    /// What a callback starts runs in a later frame.
    void advance(Millis elapsed);

    void cancelTransitions(const std::shared_ptr<Animatable>& object);
    void cancelTagged(std::string_view tag);

    /// Timers, transitions and per-frame listeners under way, for leak checks.
    std::size_t pendingCount() const;

private:
    friend class Owner;
    struct Agenda;
    std::unique_ptr<Agenda> agenda_;
};

}  // namespace engine
