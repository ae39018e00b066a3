/*
 * Wraps a kit button whose release starts an action and locks the button until the action calls
 * back. Being active and being visible are separate states: setActive records the first in either
 * case but changes the alpha only while the button is shown, and show picks its alpha from what
 * was recorded.
 */
#include "game/toolkit/special_button.hpp"

#include "game/foundation/foundation.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr Millis stateFadeTime = 200ms;
constexpr Millis visibilityFadeTime = 100ms;

/// Too faint to see, but enough to take touches.
constexpr double hiddenAlpha = 0.01;

}  // namespace

SpecialButton::SpecialButton(const Foundation& kit, const LayoutFrame& frame, const Group& group)
    : Owner(kit.scheduler),
      log_(kit.log),
      element_(uiKit::createButton(kit, frame.text("label", ""), frame, group)) {
    // The handler captures `this`, so the object must keep its address.
    element_.onRelease(*this, [this] { onRelease(); });
}

void SpecialButton::onClick(Action action) {
    log_("SPECBUTTOn", "Add on click");
    clickCallback_ = std::move(action);
}

void SpecialButton::enable() {
    setActive(true, 1);
}

void SpecialButton::disable(double alpha) {
    setActive(false, alpha);
}

void SpecialButton::toggle() {
    log_("SPECBUTTON", "Toggle");
    if (active_) {
        disable();
    } else {
        enable();
    }
}

void SpecialButton::show() {
    visible_ = true;
    animate(element_, {.alpha = active_ ? 1 : disabledAlpha}, visibilityFadeTime);
}

void SpecialButton::hide() {
    visible_ = false;
    animate(element_, {.alpha = hiddenAlpha}, visibilityFadeTime);
}

void SpecialButton::onRelease() {
    log_("SPECBUTTON", fmt::format("On Release - {} - {}", active_, clickCallback_ != nullptr));
    if (!clickCallback_ || !active_) return;
    // Locks the button before the action starts, so that a release during the action finds active_
    // false. The callback toggles and does not simply enable, so the action should call it once: a
    // second call would lock the button again.
    toggle();
    clickCallback_(guard([this] { toggle(); }));
}

void SpecialButton::setActive(bool active, double alpha) {
    // Fading a hidden button to 1 or 0.3 here would bring it into view.
    if (visible_) animate(element_, {.alpha = alpha}, stateFadeTime);
    element_.setEnabled(active);
    active_ = active;
}

}  // namespace game
