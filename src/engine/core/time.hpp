/// The units in which the engine counts time.
#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// A moment on the calendar, in whole seconds.
using WallTime = std::chrono::sys_seconds;

inline constexpr Millis frameTime{1000.0 / 60};

}  // namespace engine
