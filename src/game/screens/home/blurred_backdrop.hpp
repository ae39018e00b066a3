/// A blurred picture of the home screen below its top bar, for a popup to lie on.
#pragma once

#include "engine/display/image.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Toolkit;

inline constexpr double backdropBlurSize = 28;

/// Shows the screen as it is at this moment, so the popup must still be hidden. It lies on top of `parent`,
/// hangs from `cover_popup_pos` by its top edge, and swallows touches and taps.
Image createBlurredBackdrop(const Toolkit& kit, const Group& parent, double blurSize = backdropBlurSize);

}  // namespace game
