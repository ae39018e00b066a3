/*
 * Shows queued messages one at a time in a single panel that is built once and reused. `pop` puts
 * a message in the queue, `showNext` fills the panel and opens it, and either button starts the
 * fade, after which `onClosed` runs the closing callback and turns to the next message. `busy_`
 * spans all of that, so no message replaces another early. `popDisabled` goes past the queue.
 */
#include "game/toolkit/custom_popup.hpp"

#include "game/foundation/foundation.hpp"
#include "game/toolkit/popup_slot.hpp"

namespace game {
namespace {

constexpr double disabledAlpha = 0.3;
constexpr Size panelPicture{261, 187};

}  // namespace

CustomPopup::CustomPopup(const Foundation& kit, PopupSlot& slot) : SlotPopup(kit.display, slot, "cAlert") {
    const Point centre = kit.display.centre();
    const double width = 0.8 * kit.display.width();
    // Keeps the picture's proportions: on a display 320 wide, the panel is 256 by 256 * 187 / 261,
    // about 183.
    const double height = width * panelPicture.h / panelPicture.w;
    const Image backg = Image::create(panel(), "images/popup5.png", {centre.x, centre.y, width, height});

    msg_ = Text::create(panel(), {.x = centre.x,
                                  .y = 0.51 * kit.display.height(),
                                  .w = 0.765 * kit.display.width(),
                                  .h = 55,
                                  .font = kit.fd.getFont("m"),
                                  .fontSize = 14,
                                  .align = Align::Centre,
                                  .color = black});

    const double buttonWidth = 0.9 * width;
    okBtn_ =
        Button::create(panel(), {.box = {centre.x, centre.y + 0.3 * height, buttonWidth, 0.2 * buttonWidth},
                                 .defaultFile = "images/free_coins_normal.png",
                                 .overFile = "images/free_coins_hover.png",
                                 .label = kit.words.getText("ok"),
                                 .font = kit.fd.getFont("m"),
                                 .fontSize = 12});
    okBtn_.onRelease(*this, [this] { OKCustomPopup(); });
    kit.words.addFollower(okBtn_, "ok");

    closeBtn_ = createCloseButton(backg, [this] { CloseCustomPopup(); });
}

void CustomPopup::pop(std::string text) {
    enqueue({std::move(text), {}});
}

void CustomPopup::pop(const Owner& owner, std::string text, Callback closed) {
    enqueue({std::move(text), owner.guard(std::move(closed))});
}

void CustomPopup::appear() {
    if (busy_ && !isOpen()) return;  // The message that is fading must get its closing action first.
    busy_ = true;
    fadeIn();
}

void CustomPopup::disappear() {
    closeOther();
    fadeOut([this] { onClosed(); });
}

void CustomPopup::OKCustomPopup() {
    // `showNext` clears the action, so for a queued message this merely closes. One set by
    // `popDisabled` runs through a direct call, as its buttons are disabled.
    if (action_) action_();
    CloseCustomPopup();
}

void CustomPopup::CloseCustomPopup() {
    disappear();
}

void CustomPopup::popDisabled(const Owner& owner, std::string text, Callback action) {
    // The panel has only one text, so a popup that is already up is left alone and this message is
    // dropped, not queued.
    if (!slot().empty()) return;
    action_ = owner.guard(std::move(action));
    msg_.setText(std::move(text));
    setButtons(false, disabledAlpha);
    appear();
}

void CustomPopup::updateText(std::string text) {
    if (slot().empty()) return;
    // Leaves the buttons as responsive as they were, but dims them in either case.
    setButtons(okBtn_.enabled(), disabledAlpha);
    msg_.setText(std::move(text));
}

void CustomPopup::destroy() {
    if (!slot().empty()) panel().removeChildren();
}

void CustomPopup::enqueue(Message message) {
    waiting_.push_back(std::move(message));
    showNext();
}

void CustomPopup::showNext() {
    // Reached both from a new message and from the end of a fade; while one is up, the new message
    // just stays in the queue.
    if (busy_ || waiting_.empty()) return;
    Message message = std::move(waiting_.front());
    waiting_.pop_front();

    // Otherwise OK would run an action left over from `popDisabled`.
    action_ = {};
    callback_ = std::move(message.closed);
    msg_.setText(std::move(message.text));
    // The buttons may still be disabled or dimmed from an earlier message.
    setButtons(true, 1);
    appear();
}

void CustomPopup::onClosed() {
    // Cleared before the callback, so that a `pop` made inside it can open the next message at
    // once; the `showNext` below then finds `busy_` set and returns.
    busy_ = false;
    // Emptied before it runs: the callback may open a message that stores its own callback here,
    // which must not be lost.
    if (const Callback closed = std::exchange(callback_, {})) closed();
    showNext();
}

void CustomPopup::setButtons(bool enabled, double alpha) {
    for (const Button& button : {okBtn_, closeBtn_}) {
        button.setEnabled(enabled);
        button.setAlpha(alpha);
    }
}

}  // namespace game
