/// The card that carries a hint for a new player, beside the arrow that points the way.
#pragma once

#include <string_view>

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class LayoutFrame;
struct Toolkit;

/// The frame gives the text's box, its offset from the arrow, its alignment and the card's colour, and how
/// far the card reaches past the text on either side, to carry an arrow drawn over it or to hide what lies
/// there.
void drawHintCard(const Toolkit& kit, const Group& parent, std::string_view textKey, const LayoutFrame& frame,
                  Point arrow, double fontSize);

}  // namespace game
