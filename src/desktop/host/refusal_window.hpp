/// Tells a player who started the game from a menu, with no terminal to read, why it did not start.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace desktop {

/// The reason in `language`, where there are words for it in that language; as the exception says
/// otherwise.
std::string refusalIn(const std::exception& refusal, std::string_view language);

/// Broken at spaces into lines of at most `width` characters, where the words allow.
std::string inLines(std::string_view text, int width);

/// Whether a window could be shown at all: not without a display, nor on a driver that shows nothing.
bool windowsCanBeShown();

/// Waits for the player to close it, where a window can be shown; returns at once otherwise.
void showRefusal(const std::exception& refusal, std::string_view language);

}  // namespace desktop
