/*
 * Assembles the home screen and wires its parts together: the grid reports taps to the actions,
 * the actions work with the playlist popup, and the loader tells the grid when to draw or clear
 * its tiles. create builds everything once, willShow brings it up to date with the session and the
 * network, and didHide takes down what must not outlast the visit. Tiles may be drawn from
 * willShow, from an import or when the loading popup closes, whichever finds its conditions met.
 */
#include "game/legacy/home/home_scene.hpp"

#include "engine/display/image.hpp"
#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/content/level_chooser.hpp"
#include "game/legacy/content/network_check.hpp"
#include "game/legacy/options/level_reset.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/legacy/state.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game::legacy {
namespace {

constexpr double coinZoneHeight = 1.5;
/// A playlist that has had more free letters than this gets no more.
constexpr int mostNotificationGifts = 3;

}  // namespace

HomeScene::HomeScene(const Context& context)
    : Scene(context.kit.scheduler), context_(context), kit_(context.kit) {
    context_.shopDoor.shop().rebuildPopups();
}

void HomeScene::create(const Group& view) {
    context_.loadingPopup.appearAnimated(SlotPopup::fadeTime);
    context_.loadingPopup.closed.connect(*this, [this] { onLoadingClosed(); });
    context_.chooser.loadFirstContent(kit_.firstLaunch.LAST_CATEGORY_PLAYED);
    context_.mManager.renew();

    Image::create(view, "images/home_categories/bg.png", homeFrame(kit_, "background").box());
    // The grid's tap handler uses actions_, which createPopup fills further down, so no tap may be
    // delivered before create has finished.
    createGrid(view);
    strip_.emplace(kit_, context_.shopDoor.shop().maker(), context_.session, context_.connection, view);
    createPopup(view);
    createTopBar(view);
    // Made after the grid, strip, popup and top bar, since the coach mark has to cover them. A tap
    // on it counts as a tap on playlist 1.
    if (kit_.firstLaunch.TUTORIAL_FLAG) {
        coachMark_.emplace(kit_, context_.connection, view, [this] { actions_->onTouchCategory(1); });
    }
    context_.networkCheck.start();
}

void HomeScene::willShow(const std::any& /*params*/) {
    const Library& library = context_.library;
    const bool online = context_.connection.isReachable;
    context_.session.currentSceneName = ScreenTag::Menu;
    // Closes a popup that is still open on arrival, but spares the loading popup that create has
    // put up.
    if (SlotPopup* popup = kit_.currentPopUp.current(); popup != nullptr && popup != &context_.loadingPopup) {
        popup->disappear();
    }
    if (online && !library.AllCoverDl) context_.loader.LoadCategories();

    coinBox_->refresh();
    context_.mManager.stop();
    kit_.words.ManageTradExceptions();
    context_.shopDoor.presentPopups();

    // Tiles are drawn here if the list is already known and the language has not just changed. In
    // other cases they wait for the loader's import or for onLoadingClosed.
    if (online && library.listed && !library.LangJustChanged) grid_->DrawCategories();
    if (online) context_.downloader.loadOneContent(kit_.firstLaunch.LAST_CATEGORY_PLAYED);
    // A gift that is due leads straight on to the game screen.
    if (notificationGiftDue()) kit_.utils.switchScene("game");
}

void HomeScene::didShow(const std::any& params) {
    // The pointer form of any_cast gives null for an empty or different value instead of throwing.
    // So, unless StayOnScreen was passed, the scene moves on to the menu as soon as it is shown.
    if (std::any_cast<StayOnScreen>(&params) == nullptr) kit_.scenes.gotoScene(game::scene_names::menu);
}

void HomeScene::didHide() {
    coachMark_.reset();
    popup_->remove();
    // Forgotten before the loading popup is dismissed: should that emit closed, onLoadingClosed
    // finds no choice left to resume.
    actions_->forgetChoice();
    context_.loadingPopup.disappear();
}

void HomeScene::createGrid(const Group& view) {
    grid_.emplace(kit_, context_.connection, context_.library, view);
    grid_->tapped.connect(*this, [this](int position) { actions_->onTouchCategory(position); });
    grid_->tileDrawn.connect(*this, [this](int position) {
        // The coach mark shows its own copy of the first tile, so it is redrawn along with the
        // grid's. Outside the tutorial, and after didHide, there is no coach mark to redraw.
        if (coachMark_ && position == 1) coachMark_->drawTile();
    });
    grid_->coverFailed.connect(*this, [this] {
        context_.offlineAlert.show(*this, OfflineAlert::Holds::WhileUp,
                                   [this] { context_.loadingPopup.appearAnimated(); });
    });
    // An import that carries false leaves the tiles as they are.
    context_.loader.imported.connect(*this, [this](bool draw) {
        if (draw) grid_->DrawCategories();
    });
    context_.loader.coversDiscarded.connect(*this, [this] { grid_->removeTiles(); });
}

void HomeScene::createPopup(const Group& view) {
    const Context& all = context_;
    popup_.emplace(PlaylistPopup::Context{kit_, all.session, all.library, all.loader, all.mManager}, view);
    // The actions are given *popup_, so the popup has to be in place before them.
    actions_.emplace(PlaylistActions::Context{kit_, all.connection, all.level, all.library, all.game,
                                              all.coins, all.shopDoor, all.downloader, all.chooser,
                                              all.loader, *popup_});
    popup_->chosen.connect(*this, [this](int position) { actions_->onReleaseAchatCategorie(position); });
    popup_->resetChosen.connect(*this, [this](int position) { context_.reset.resetLevel(position); });
    popup_->closing.connect(*this, [this] { grid_->DrawBadges(); });
}

void HomeScene::createTopBar(const Group& view) {
    // Stops touches on the bar from reaching what lies beneath it.
    Image::create(view, "images/top_bar.png", homeFrame(kit_, "topbar").box()).swallowInput();
    Image::create(view, "images/logo.png", homeFrame(kit_, "logo").box());

    const Button options = Button::create(view, {.box = homeFrame(kit_, "btn_options").box(),
                                                 .defaultFile = "images/home_categories/btn_options.png"});
    options.setName("btn_options");
    options.onRelease(*this, [this] { ReleaseOptions(); });
    // Widens the target to four times the button's width and 1.8 times its height. The button is
    // then brought back in front of the zone, and both lead to the same handler.
    createTouchZone(*this, options, view, {.xScale = 4, .yScale = 1.8}, [this] { ReleaseOptions(); });
    options.toFront();

    coinBox_.emplace(kit_, context_.coins, context_.shopDoor, view, coinZoneHeight);
    // Its frame suits the game screen's bar, which is higher than this one on a tablet.
    const double barY = homeFrame(kit_, "topbar").y;
    coinBox_->group().setY(barY);
    coinBox_->TouchZoneCoins().setY(barY);
}

void HomeScene::onLoadingClosed() {
    // A choice that was waiting for the popup goes first; the conditions below are read afterwards
    // and so reflect what it changed.
    actions_->resumeChoice();
    const Library& library = context_.library;
    const bool loaded = library.listed && library.IsAllLoaded && context_.connection.isReachable;
    // The tutorial keeps the grid from being drawn here, and so does having left the menu while
    // the popup was up.
    if (loaded && !kit_.firstLaunch.TUTORIAL_FLAG && context_.session.currentSceneName == ScreenTag::Menu) {
        grid_->DrawCategories();
    }
}

bool HomeScene::notificationGiftDue() const {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    // The limit is inclusive: a playlist with 3 gifts still gets another, one with 4 does not.
    return context_.session.ComeFromNotif && !context_.session.IsNotifUpped &&
           lookup(saved.NbRevealNotif, saved.LAST_CATEGORY_PLAYED) <= mostNotificationGifts;
}

void HomeScene::ReleaseOptions() {
    // An open popup blocks the options. The playlist popup is tracked by its own flag and is
    // closed before the change of scene.
    if (!kit_.currentPopUp.empty()) return;
    if (context_.session.IsCatPopUpDrawn) popup_->ClosePopUpBuy();
    kit_.utils.switchScene("options");
}

}  // namespace game::legacy
