/// What a screen or a popup is built with: the foundation and the shared objects of this folder. `App` owns
/// them.
#pragma once

#include "game/foundation/foundation.hpp"
#include "game/toolkit/ct_manager.hpp"
#include "game/toolkit/custom_popup.hpp"
#include "game/toolkit/popup_slot.hpp"

namespace game {

class BackKey;
class BlackBorders;
class Wiggle;

struct Toolkit : Foundation {
    const CTManager& layout;
    PopupSlot& currentPopUp;
    CustomPopup& cAlert;  ///< The game's own alert, where `dialogs` has the system's.
    BackKey& backKey;
    Wiggle& wiggle;
    BlackBorders& blackBorders;
};

}  // namespace game
