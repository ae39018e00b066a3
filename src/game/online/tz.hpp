/// Timestamps in the form that the A/B testing service expects.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/calendar.hpp"

namespace game {

/// The service's own reading of an abbreviation such as "CET", right or wrong.
std::optional<std::chrono::minutes> zoneOffset(std::string_view abbreviation);

/// "2026-06-15T12:00:00+01". A zone that the service does not know gets the system's offset.
std::string abTimestamp(const engine::LocalTime& time);

}  // namespace game
