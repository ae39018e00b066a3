/*
 * Shows a yes/no question and runs the stored action after a yes. `show` stores the action and
 * fades the popup in; the buttons and the back key go through `hide`, which fades it out and
 * settles the answer at the end.
 */
#include "game/screens/common/exit_popup.hpp"

#include "game/toolkit/back_key.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr Millis fadeTime = 200ms;

}  // namespace

ExitPopup::ExitPopup(const Toolkit& kit)
    : Owner(kit.scheduler),
      group_(Group::create(kit.display.stage(), kit.display.centre())),
      sceneFiller_(kit, kit.layout.getFrameGroup("exit_popup"), group_) {
    group_.setVisible(false);
    for (const auto& [button, confirms] :
         {std::pair{"btn_close", false}, {"btn_no", false}, {"btn_yes", true}}) {
        sceneFiller_.registerEvent(button,
                                   [this, yes = confirms](Callback done) { hide(yes, std::move(done)); });
    }
    sceneFiller_.createElements();
    sceneFiller_.element("dark_bg").swallowInput();

    kit.backKey.registerPopup(*this, [this] {
        // hide() leaves `active_` set until the fade ends, so the key counts as used while the
        // popup is open or closing.
        hide(false);
        return active_;
    });
}

ExitPopup::~ExitPopup() {
    group_.remove();
}

void ExitPopup::show(Callback action) {
    callback_ = std::move(action);
    // When already open, only the action is replaced.
    if (std::exchange(active_, true)) return;
    group_.setVisible(true);
    group_.toFront();
    animate(group_, {.alpha = 1}, fadeTime);
}

void ExitPopup::hide(bool confirmed, Callback completion) {
    if (!active_ || closing_.pending()) {
        // The first answer holds; a button pressed too late only needs to work again.
        if (completion) completion();
        return;
    }
    closing_ = animate(group_, {.alpha = 0}, fadeTime, [this, confirmed, completion = std::move(completion)] {
        group_.setVisible(false);
        active_ = false;
        if (completion) completion();
        // The action is dropped after a no as well. It runs last, with the popup already inactive,
        // so it may open the popup again.
        if (const Callback action = std::exchange(callback_, {}); confirmed && action) action();
    });
}

}  // namespace game
