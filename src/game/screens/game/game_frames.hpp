/// The layout group of what the game screen draws by itself: rack, board, record and tutorial hints.
#pragma once

#include "game/toolkit/toolkit.hpp"

namespace game {

inline const LayoutFrame& gameFrame(const Toolkit& kit, std::string_view name) {
    return kit.layout.getFrame(name, "scripts.game_scene");
}

}  // namespace game
