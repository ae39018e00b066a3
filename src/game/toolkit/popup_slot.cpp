/*
 * Keeps the open popups as a stack of pointers it does not own, so a popup must be released before
 * it is destroyed.
 */
#include "game/toolkit/popup_slot.hpp"

#include "game/toolkit/slot_popup.hpp"

namespace game {

std::string PopupSlot::name() const {
    return empty() ? "none" : current()->group().name();
}

void PopupSlot::take(SlotPopup& popup) {
    // A popup taken again moves to the front instead of being listed twice.
    release(popup);
    popups_.push_back(&popup);
}

void PopupSlot::release(const SlotPopup& popup) {
    std::erase(popups_, &popup);
}

}  // namespace game
