/*
 * Builds the home screen and decides what a tap on a playlist leads to. An unlocked playlist goes
 * to `GameState::switchCategory` and on to the game if a song comes back; a locked one, or one
 * that yields no song, opens the buying popup. Closing that popup calls `refresh`, which brings
 * badges, top bar and coach mark up to date. One `opening_` serves every wait for songs started
 * here, so a new tap can drop the one before.
 */
#include "game/screens/home/menu_scene.hpp"

#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/game_state.hpp"
#include "game/foundation/tutorial_step.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

using Greeting = BuyingPopup::Greeting;

MenuScene::MenuScene(const TopbarContext& context, DownloadManager& downloadManager, GameState& gameState)
    : Scene(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      downloadManager_(downloadManager),
      gameState_(gameState),
      loadingPopup_(kit_),
      opening_(kit_.scheduler) {}

void MenuScene::create(const Group& view) {
    view_ = view;
    kit_.log("MENU", "Creation");
    const FrameGroup& decor = kit_.layout.getFrameGroup(scene_names::menu);
    kit_.log("MENU", fmt::format("Draw menu{}", decor.size()));
    sceneFiller_.emplace(kit_, decor, view).createElements();

    categoriesList_.emplace(kit_, downloadManager_, view, [this](Category& playlist) {
        kit_.log("MENU", "Category clicked " + playlist.name);
        onCategoryTap(playlist);
    });
    topbar_.emplace(context_, Topbar::SceneType::Menu, view);
    // The popup keeps a reference to the top bar, so the bar has to exist first.
    buyingPopup_.emplace(kit_, downloadManager_, gameState_, view, *topbar_);

    crossPromo_.emplace(kit_, gameState_, view, scene_names::menu);
    crossPromo_->fetchPromotions();
    crossPromo_->loadPromo();
}

void MenuScene::didShow(const std::any& params) {
    refresh();
    // The game screen also comes back here when it was opened without a playlist.
    Category* const* finished = std::any_cast<Category*>(&params);
    // The cast gives null when the parameter is empty or of another type, and the pointer it finds
    // can itself be null. A finished playlist is then treated as if it had been tapped.
    if (finished != nullptr && *finished != nullptr) onCategoryTap(**finished);
    crossPromo_->reset(scene_names::menu);
    crossPromo_->show();
}

void MenuScene::willHide() {
    stopWaiting();
    buyingPopup_->hide();
}

void MenuScene::didHide() {
    // Done here and not in `willHide`, where closing an open popup calls `refresh`, which may draw
    // the coach mark again.
    tutoStuff_.reset();
}

void MenuScene::openOptions() const {
    kit_.utils.switchScene("options");
}

void MenuScene::refresh() {
    categoriesList_->refresh();
    topbar_->showOptions();
    if (kit_.profile.tutorial()) drawTuto();
    topbar_->refresh();
}

void MenuScene::stopWaiting() {
    opening_.cancelAll();
    loadingPopup_.hide();
    buyingPopup_->stopWaiting();
}

void MenuScene::onCategoryTap(Category& playlist) {
    // A playlist that was tapped earlier must not open over this one when its songs arrive.
    stopWaiting();
    if (!playlist.state.unlocked) {
        // The options come back through `refresh` when the popup closes.
        topbar_->hideOptions();
        return togglePopup(playlist, playlist.state.finished ? Greeting::Congratulation : Greeting::None);
    }

    kit_.profile.lastCategoryPlayed = playlist.id;
    gameState_.switchCategory(opening_, playlist.iterator, [this, &playlist](const Song& song) {
        if (song) {
            kit_.utils.switchScene("game");
        } else {
            // The playlist is unlocked but has no song to play, so the popup congratulates the
            // player and offers another.
            togglePopup(playlist, Greeting::Congratulation);
        }
    });
}

void MenuScene::togglePopup(const Category& playlist, Greeting greeting) {
    buyingPopup_->toggle(playlist.iterator, greeting, [this] { refresh(); });
}

void MenuScene::drawTuto() {
    tutoStuff_.reset();
    tutoStuff_.emplace(kit_, view_, categoriesList_->getPosition(0), [this] { onTutoTap(); });
    crossPromo_->hide();
    // The new mark lies in front of the rest, and the loading popup has to show above it after the
    // tap.
    loadingPopup_.group().toFront();
}

void MenuScene::onTutoTap() {
    tutoStuff_.reset();
    kit_.profile.tutorialStep = tutorial_step::tapRecord;
    loadingPopup_.show();
    gameState_.switchCategory(opening_, 1, [this](const Song& song) {
        loadingPopup_.hide();
        if (song) {
            kit_.utils.switchScene("game");
        } else {
            // Without a song the player stays here, and the mark is drawn again if the profile
            // still reports the tutorial.
            refresh();
        }
    });
}

}  // namespace game
