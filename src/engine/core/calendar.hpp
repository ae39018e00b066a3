/// Splits a moment into the local date and time.
#pragma once

#include <string>

#include "engine/core/time.hpp"

namespace engine {

struct LocalTime {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string zone;  ///< The abbreviation, such as "CET".
    std::chrono::minutes utcOffset{};
};

LocalTime localTime(WallTime moment);

}  // namespace engine
