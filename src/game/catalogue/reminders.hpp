/// When the reminders to come back are due, and how much of the answer they give away.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/calendar.hpp"
#include "game/catalogue/board_state.hpp"

namespace game {

/// The time until 20:01 on the day that lies so many days ahead, or on the day after from 19:00 on.
std::chrono::seconds reminderDelay(std::chrono::days ahead, const LocalTime& now);

/// The answer as blanks, such as "Z A _ _", showing the board's revealed letters and `count` more.
std::string reminderHint(std::string_view answer, const TouchboardState& board, int count);

}  // namespace game
