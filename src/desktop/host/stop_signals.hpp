/// The signals that ask the program to end, taken only while the loop sleeps so that no save is cut short.
#pragma once

#include <chrono>
#include <csignal>

namespace desktop {

class StopSignals {
public:
    /// Holds them back from now on. Threads inherit that, so this comes before any is started.
    StopSignals();

    /// Says whether one has arrived, waking early if so.
    bool sleepUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    sigset_t signals_{};
};

}  // namespace desktop
