/// How long something takes, by the clock on the wall and in the work of every thread.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

namespace bench {

/// In milliseconds. A busy machine stretches `elapsed`; a software renderer's threads swell `cpu`.
struct Cost {
    double elapsed = 0;
    double cpu = 0;
};

using Costs = std::vector<Cost>;

Cost costOf(const std::function<void()>& work);
/// Since it started.
double cpuTimeOf(pid_t process);

/// These take each of the two times apart.
Cost median(const Costs& costs);
Cost mean(const Costs& costs);
Cost longest(const Costs& costs);

}  // namespace bench
