/// Makes a text fit a width.
#pragma once

#include <string>

#include "game/foundation/prelude.hpp"

namespace game::customText {

/// The largest size from `startSize` down at which the text fits, but not below `minSize`.
int fontSize(const Display& display, const std::string& text, const std::string& font, double maxWidth,
             int startSize, int minSize = 1);

/// The whole text when there is room for it and three dots; else as much as there is room for, and the dots.
std::string threeDotsText(const Display& display, const std::string& text, double maxWidth,
                          const std::string& font, double fontSize);

}  // namespace game::customText
