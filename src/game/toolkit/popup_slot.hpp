/// Knows which popup of the older style is on screen, so that another one or the back key can close it.
#pragma once

#include <string>
#include <vector>

namespace game {

class SlotPopup;

class PopupSlot {
public:
    /// The popup in front, or null. One that it opened over holds the slot again once it has left.
    SlotPopup* current() const { return popups_.empty() ? nullptr : popups_.back(); }
    bool empty() const { return popups_.empty(); }
    bool holds(const SlotPopup& popup) const { return current() == &popup; }

    /// The current popup's name, or "none".
    std::string name() const;

    void take(SlotPopup& popup);
    /// Leaves the slot to any other popup that holds it.
    void release(const SlotPopup& popup);

private:
    std::vector<SlotPopup*> popups_;
};

}  // namespace game
