/*
 * Passes on the release of the back key in a fixed order: first the popup in the slot and the
 * popups registered outside it, then the screens if neither had anything to close. Other key
 * events are left unhandled, and a set `isInterstitial` swallows the release before any listener
 * hears of it.
 */
#include "game/toolkit/back_key.hpp"

#include "game/foundation/foundation.hpp"
#include "game/toolkit/popup_slot.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {

BackKey::BackKey(const Foundation& kit, PopupSlot& slot) : Owner(kit.scheduler), log_(kit.log), slot_(slot) {
    kit.events.key.connect(*this, [this](const KeyEvent& event) { return onKey(event); });
}

bool BackKey::matches(const KeyEvent& event) {
    return (event.key == "back" || event.key == "d") && event.phase == KeyEvent::Phase::Up;
}

void BackKey::registerOnKey(const Owner& owner, Callback callback) {
    screens_.connect(owner, std::move(callback));
}

void BackKey::registerPopup(const Owner& owner, std::function<bool()> close) {
    popups_.connect(owner, std::move(close));
}

void BackKey::onSlotClosing(const Owner& owner, Callback callback) {
    slotClosing_.connect(owner, std::move(callback));
}

bool BackKey::onKey(const KeyEvent& event) {
    if (!matches(event)) return false;
    log_("BACK", "Currentpopup: " + slot_.name());
    if (isInterstitial) return true;

    // Both run before the test, so one press closes the slot's popup and the others too; joined by
    // `||`, the first would hide the second.
    const bool slotHandled = closeSlotPopup();
    const bool popupHandled = popups_.emit();
    if (!slotHandled && !popupHandled) screens_.emit();
    return true;
}

bool BackKey::closeSlotPopup() {
    if (slot_.empty()) return false;
    slotClosing_.emit();
    // Read only after the signal, since a listener may have emptied the slot.
    if (SlotPopup* popup = slot_.current()) popup->disappear();
    return true;
}

}  // namespace game
