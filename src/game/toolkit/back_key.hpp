/// The one listener of the back key: it closes whatever popups are up, and only else tells the screens.
#pragma once

#include <functional>

#include "engine/device/system_events.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;
class PopupSlot;
struct Foundation;

class BackKey : private Owner {
public:
    BackKey(const Foundation& kit, PopupSlot& slot);

    /// Whether the event is the release of the back key or of its stand-in on a keyboard.
    static bool matches(const KeyEvent& event);

    /// For a screen, which must itself check that it is the current one.
    void registerOnKey(const Owner& owner, Callback callback);

    /// For a popup outside the slot: `close` closes it if it is up, and says whether it was.
    void registerPopup(const Owner& owner, std::function<bool()> close);

    /// Runs just before the popup in the slot is closed; the coin shop closes itself here.
    void onSlotClosing(const Owner& owner, Callback callback);

    /// While set, the key is consumed and does nothing.
    bool isInterstitial = false;

private:
    bool onKey(const KeyEvent& event);
    bool closeSlotPopup();

    const Log& log_;
    PopupSlot& slot_;
    Signal<> slotClosing_;
    Listeners<bool> popups_;
    Signal<> screens_;
};

}  // namespace game
