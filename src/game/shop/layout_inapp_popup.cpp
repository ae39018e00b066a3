/*
 * Fills one stage group from the layout table's `inapp_popup` frames, builds it at alpha 0, and
 * shows or hides it by fading that group.
 */
#include "game/shop/layout_inapp_popup.hpp"

#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr Millis fadeTime = 200ms;

}  // namespace

LayoutInappPopup::LayoutInappPopup(const Toolkit& kit) : Owner(kit.scheduler), kit_(kit) {}

LayoutInappPopup::~LayoutInappPopup() {
    group_.remove();
}

void LayoutInappPopup::create() {
    // Takes away the group of an earlier call, so building again doesn't leave the old one on the
    // stage.
    group_.remove();
    group_ = Group::create(kit_.display.stage());
    group_.setAlpha(0);
    sceneFiller_.emplace(kit_, kit_.layout.getFrameGroup("inapp_popup"), group_).createElements();
}

bool LayoutInappPopup::show() {
    if (std::exchange(shown_, true)) return false;
    group_.toFront();
    animate(group_, {.alpha = 1}, fadeTime);
    return true;
}

void LayoutInappPopup::hide() {
    shown_ = false;
    animate(group_, {.alpha = 0}, fadeTime);
}

}  // namespace game
