/*
 * Takes a popup through opening and closing, with the slot as the shared record of which popup is
 * up. takeSlot deals with the previous holder, darkens the screen and takes the slot; leaveSlot
 * starts the fade and leaves a delayed task to give the slot back. open_ turns false as soon as
 * closing begins, well before that task runs, and this is what tells a closing popup from an open
 * one.
 */
#include "game/toolkit/slot_popup.hpp"

#include "engine/core/scheduler.hpp"
#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "game/toolkit/popup_slot.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game {
namespace {

/// The dimmer reaches past every edge of the screen.
constexpr double dimmerScale = 1.1;

}  // namespace

// The group has to be initialised before the parts created in it. The order of those parts puts
// the dimmer at the back and the shield in front of the panel.
SlotPopup::SlotPopup(Display& display, PopupSlot& slot, std::string name)
    : Owner(display.scheduler()),
      slot_(slot),
      group_(Group::create(display.stage())),
      darkEffect_(darkBg(display, group_, 0)),
      panel_(Group::create(group_)),
      shield_(Shape::rect(group_, contentBox(display), transparent)) {
    group_.setName(std::move(name));
    darkEffect_.setSize({dimmerScale * display.width(), dimmerScale * display.height()});
    panel_.setAlpha(0);
    shield_.swallowInput();
    shield_.setVisible(false);
}

SlotPopup::~SlotPopup() {
    slot_.release(*this);
    group_.remove();
}

void SlotPopup::setDimmer(double alpha) {
    // A fade still under way would overwrite the new alpha.
    scheduler().cancelTransitions(darkEffect_);
    darkEffect_.setAlpha(alpha);
}

Button SlotPopup::createCloseButton(const Object& background, Callback onRelease) const {
    // Counts on a background anchored at its centre: one at (160, 240), 280 wide and 200 high,
    // puts the button at (300, 140).
    const Box corner{background.x() + background.width() / 2, background.y() - background.height() / 2, 32,
                     33};
    Button button = Button::create(panel_, {.box = corner, .defaultFile = "images/close_bt.png"});
    button.setName("btn_close");
    button.onRelease(*this, std::move(onRelease));
    return button;
}

bool SlotPopup::closeOther() {
    SlotPopup* other = slot_.current();
    if (other == nullptr || other == this) return false;
    other->setDimmer(0);
    other->disappear();
    return true;
}

void SlotPopup::takeSlot(Previous previous) {
    // A popup that reopens while it still holds the slot is not its own predecessor, so by default
    // its dimmer fades in from wherever it stands.
    const bool alreadyDark = previous == Previous::Closes ? closeOther() : !slot_.empty();
    if (alreadyDark) {
        setDimmer(dimmerAlpha);
    } else {
        animate(darkEffect_, {.alpha = dimmerAlpha}, fadeTime);
    }
    // The pending task of an earlier closing would otherwise release the slot under the reopened
    // popup. The `closed` of that closing never runs.
    leaving_.cancel();
    shield_.setVisible(false);
    open_ = true;
    slot_.take(*this);
    group_.toFront();
}

void SlotPopup::fadeIn(Previous previous) {
    takeSlot(previous);
    animate(panel_, {.alpha = 1}, fadeTime);
}

void SlotPopup::leaveSlot(Millis time, Callback closed) {
    // A second call while closing does nothing, and its `closed` is dropped.
    if (!std::exchange(open_, false)) return;
    animate(darkEffect_, {.alpha = 0}, fadeTime);
    shield_.setVisible(true);
    leaving_ = after(time, [this, closed = std::move(closed)] {
        shield_.setVisible(false);
        // Released before the slot is read again, so that the lookup below does not find this
        // popup. `closed` comes last and can already open another.
        slot_.release(*this);
        // A popup that refused to close for this one gets its dimmer back.
        if (SlotPopup* below = slot_.current(); below != nullptr && below->isOpen())
            below->setDimmer(dimmerAlpha);
        if (closed) closed();
    });
}

void SlotPopup::fadeOut(Callback closed) {
    // Has to be tested before leaveSlot, which clears the flag.
    if (open_) animate(panel_, {.alpha = 0}, fadeTime);
    leaveSlot(fadeTime, std::move(closed));
}

}  // namespace game
