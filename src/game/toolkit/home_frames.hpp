/// The frames of everything that lies on the home screen.
#pragma once

#include <algorithm>
#include <string_view>

#include "game/toolkit/toolkit.hpp"

namespace game {

inline const LayoutFrame& homeFrame(const Toolkit& kit, std::string_view name) {
    return kit.layout.getFrame(name, "scripts.menu_scene");
}

/// The middle of the screen, or as much lower as a panel of that height needs for it and the close button
/// on its corner to clear the top bar.
inline Point popupCentre(const Toolkit& kit, double height, double closeHeight = 33) {
    const LayoutFrame& bar = homeFrame(kit, "topbar");
    const Point centre = kit.display.centre();
    return {centre.x, std::max(centre.y, bar.y + bar.h / 2 + closeHeight / 2 + height / 2)};
}

}  // namespace game
