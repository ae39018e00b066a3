/*
 * Wires the options screen's buttons to a progress reset and a feedback mail, and the top bar's
 * back action to the menu. Nothing is changed here directly: the reset runs only as the callback
 * of a confirmation.
 */
#include "game/screens/options/options_scene.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/screens/options/support_dialogs.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

OptionsScene::OptionsScene(const TopbarContext& context, GameState& gameState)
    : Scene(context.kit.scheduler), context_(context), kit_(context.kit), gameState_(gameState) {}

void OptionsScene::create(const Group& view) {
    sceneFiller_.emplace(kit_, kit_.layout.getFrameGroup(), view);
    sceneFiller_->registerEvent("button_back_lvl1", [this] { requestReset(); });
    sceneFiller_->registerEvent("btn_feedback", [this] { sendFeedback(); });
    sceneFiller_->createElements();

    topbar_.emplace(context_, Topbar::SceneType::Options, view);
    topbar_->backCb = [this] { goBack(); };
}

void OptionsScene::willShow(const std::any& /*params*/) {
    // The same work is done before and after the screen comes in, so the bar is up to date on the
    // way in and again once it stands.
    onShow();
}

void OptionsScene::didShow(const std::any& /*params*/) {
    onShow();
}

void OptionsScene::onShow() {
    kit_.log("OPTIONS", "Show options");
    topbar_->refresh();
}

void OptionsScene::goBack() {
    kit_.log("OPTIONS", "Back button");
    kit_.utils.switchScene("menu", SceneEffect::SlideRight);
}

void OptionsScene::requestReset() {
    // At level 1 an alert takes the place of the confirmation, and `reset` is not reached.
    if (kit_.profile.currentLevel == 1) {
        const Dictionary& words = kit_.words;
        kit_.dialogs.showAlert(
            {words.getText("impossible"), words.getText("already_lvl_1"), {words.getText("ok")}});
    } else {
        confirmReset(*this, kit_, [this] { gameState_.reset(); });
    }
}

void OptionsScene::sendFeedback() {
    kit_.log("TSTSCN", "Feedback button pushed");
    openMailForm(*this, kit_, feedbackMail(kit_));
}

}  // namespace game
