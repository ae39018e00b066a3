/// The scheduler's lists of work under way; private to `Scheduler` and `Owner`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/core/scheduler.hpp"

namespace engine {

struct Scheduler::Agenda {
    struct Timer : Task::State {
        Millis due{};
        Millis period{};
        int runsLeft = 0;  ///< 0 is for ever.
        Callback action;
    };

    struct Track {
        Property property{};
        double to = 0;
        double from = 0;
    };

    /// Moves either an object, along its tracks, or whatever `step` moves.
    struct Transition : Task::State {
        Motion motion;
        std::shared_ptr<Animatable> object;
        std::vector<Track> tracks;
        std::function<void(double)> step;
        Callback done;
        Millis start{};
        bool begun = false;

        bool running() const { return pending() && !(object && object->removed()); }
    };

    struct FrameListener : Task::State {
        std::function<void(Millis)> action;
    };

    Task add(Timer timer);
    Task add(Transition transition);
    Task add(FrameListener listener);

    void run(Timer& timer) const;
    void run(Transition& transition) const;
    void takeOverProperties(const Transition& winner) const;
    bool reached(Millis moment) const;
    void sweep();

    std::function<WallTime()> calendar;
    Millis now{};
    // Each list is in order of creation.
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Transition>> transitions;
    std::vector<std::shared_ptr<FrameListener>> frameListeners;
};

}  // namespace engine
