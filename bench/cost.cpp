/*
 * Measures work in two times, elapsed and CPU, and boils lists of such costs down to one. `costOf`
 * reads both clocks before and after the work; its CPU clock covers the threads of this process
 * but no child, for which `cpuTimeOf` reads the other process's own clock. The three summaries
 * share one helper and differ in what they pick from the sorted times.
 */
#include "bench/cost.hpp"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <stdexcept>

namespace bench {
namespace {

using Times = std::vector<double>;

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// `pick` is given the times in rising order.
Cost summary(const Costs& costs, double (*pick)(const Times&)) {
    if (costs.empty()) throw std::runtime_error("Nothing was measured");
    // Each time is sorted by itself, so the result may mix two runs: the longest of {10, 1} and
    // {2, 9} is {10, 9}.
    const auto of = [&](double Cost::*time) {
        Times times(costs.size());
        std::ranges::transform(costs, times.begin(), time);
        std::ranges::sort(times);
        return pick(times);
    };
    return {of(&Cost::elapsed), of(&Cost::cpu)};
}

}  // namespace

Cost costOf(const std::function<void()>& work) {
    const Cost start{millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
    work();
    return {millisecondsOn(CLOCK_MONOTONIC) - start.elapsed,
            millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - start.cpu};
}

double cpuTimeOf(pid_t process) {
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("The measured process has ended");
    return millisecondsOn(clock);
}

Cost median(const Costs& costs) {
    // With an even count this is the upper of the middle two: of 1, 2, 3 and 4 it is 3.
    return summary(costs, [](const Times& times) { return times[times.size() / 2]; });
}

Cost mean(const Costs& costs) {
    return summary(costs, [](const Times& times) {
        return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    });
}

Cost longest(const Costs& costs) {
    return summary(costs, [](const Times& times) { return times.back(); });
}

}  // namespace bench
