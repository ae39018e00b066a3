/// The frames of everything that lies on the home screen.
#pragma once

#include <string_view>

#include "game/toolkit/toolkit.hpp"

namespace game {

inline const LayoutFrame& homeFrame(const Toolkit& kit, std::string_view name) {
    return kit.layout.getFrame(name, "scripts.menu_scene");
}

}  // namespace game
