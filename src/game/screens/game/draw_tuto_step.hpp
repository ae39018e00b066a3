/// The arrow and the text of one tutorial hint.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Toolkit;

/// Hints count from 1.
void drawTutoStep(const Toolkit& kit, int hint, const Group& parent);

}  // namespace game
