/*
 * Breaks a moment into calendar parts in the local time zone, shifting the C library's counts to
 * everyday ones.
 */
#include "engine/core/calendar.hpp"

#include <ctime>

namespace engine {

LocalTime localTime(WallTime moment) {
    const std::time_t seconds = moment.time_since_epoch().count();
    std::tm parts{};
    // `localtime_r` need not read the zone setting itself, so a changed TZ could go unnoticed.
    tzset();
    if (localtime_r(&seconds, &parts) == nullptr) return {};
    return {
        .year = parts.tm_year + 1900,
        .month = parts.tm_mon + 1,
        .day = parts.tm_mday,
        .hour = parts.tm_hour,
        .minute = parts.tm_min,
        .second = parts.tm_sec,
        .zone = parts.tm_zone != nullptr ? parts.tm_zone : "",
        .utcOffset = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(parts.tm_gmtoff)),
    };
}

}  // namespace engine
