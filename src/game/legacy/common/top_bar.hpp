/// The bar at the top of the earlier game and options screens, and its way back.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

double topBarHeight(const Display& display);
Object createTopBar(const Display& display, const Group& parent);

enum class BackControl { Arrow, Label };

/// On Apple devices an arrow with a wide tap zone, and the word "back"; elsewhere nothing.
/// `goBack` runs once for each press.
void createBackControls(const Owner& owner, const Foundation& kit, const Group& parent,
                        std::function<void(BackControl)> goBack);

}  // namespace game::legacy
