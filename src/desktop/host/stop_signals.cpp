/*
 * Blocks the stop signals so that they stay pending until `sleepUntil`, which waits for them and
 * the deadline at once, takes one.
 */
#include "desktop/host/stop_signals.hpp"

#include <pthread.h>

#include <algorithm>

namespace desktop {

StopSignals::StopSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

bool StopSignals::sleepUntil(std::chrono::steady_clock::time_point deadline) const {
    using namespace std::chrono;
    // A deadline already past becomes a zero timeout, which still collects a pending signal.
    const auto left = std::max<nanoseconds>(deadline - steady_clock::now(), 0ns);
    const timespec timeout{.tv_sec = duration_cast<seconds>(left).count(), .tv_nsec = (left % 1s).count()};
    return sigtimedwait(&signals_, nullptr, &timeout) > 0;
}

}  // namespace desktop
