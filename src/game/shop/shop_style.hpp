/// What the shop's popups have in common in their look.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace game::shop_style {

inline constexpr engine::Color titleColor{0.2, 0.2, 0.2};
/// How much of the screen's width a panel takes, and how much of a panel's width its contents do.
inline constexpr double panelShare = 0.8;
inline constexpr double innerShare = 0.9;
/// From the centre of a button to the centre of its face.
inline constexpr engine::Point aboveLip{0, -1.5};

}  // namespace game::shop_style
