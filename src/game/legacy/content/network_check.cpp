/*
 * Acts on the result of a speed test according to the screen the player is on. A reachable network
 * leads to loading the catalogue if that is still due; otherwise the catalogue is marked as not
 * loaded and warn may show the offline alert. The alert's callback, retreat, saves a won level
 * where needed and brings the player home behind the loading panel. The game screen is never
 * interrupted: both warn and retreat leave it alone.
 */
#include "game/legacy/content/network_check.hpp"

#include <algorithm>

#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/content/speed_test.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/online/maker_service.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr int failuresBeforeAlert = 4;
constexpr Millis retreatTime = 400ms;

}  // namespace

NetworkCheck::NetworkCheck(const Context& context)
    : Owner(context.kit.scheduler), context_(context), kit_(context.kit) {}

void NetworkCheck::start() {
    speedTest(*this, kit_, [this](const SpeedResult& result) { ListenerSpeedTest(result); });
}

void NetworkCheck::ListenerSpeedTest(const SpeedResult& result) {
    kit_.log.print("allo");
    if (!result.isError) kit_.log.qPrint(fmt::format("Connection type = {}", result.connectionType()));
    context_.connection.isReachable = !result.isError && result.speed >= reachableSpeed;
    if (context_.connection.isReachable) return onReachable();

    // Makes the next reachable result fetch the catalogue again.
    context_.library.IsAllLoaded = false;
    if (!result.isError) return warn(Trouble::Slow);
    // Counting from 0 gives 1, 2, 3, 4 and then stays at 5, so the equality below holds once and
    // later failures do not repeat the alert. The level-won screen warns at any failure.
    failures_ = std::min(failures_, failuresBeforeAlert) + 1;
    if (failures_ == failuresBeforeAlert || context_.session.currentSceneName == ScreenTag::Win) {
        warn(Trouble::Failed);
    }
}

void NetworkCheck::onReachable() {
    context_.offlineAlert.NativePopUpDrawn = false;
    if (!context_.library.IsAllLoaded) {
        if (!context_.session.ComeFromNotif && !kit_.firstLaunch.TUTORIAL_FLAG)
            context_.maker.CallZOXService();
        context_.loader.LoadCategories();
    } else if (context_.session.IsResumed) {
        context_.loadingPopup.disappear();
    }
}

void NetworkCheck::warn(Trouble trouble) {
    const ScreenTag tag = context_.session.currentSceneName;
    if (tag == ScreenTag::Game || context_.offlineAlert.NativePopUpDrawn) return;
    // The buttons stay disabled until retreat enables them again.
    if (tag == ScreenTag::Win && context_.game.screen != nullptr)
        context_.game.screen->setWinButtonsEnabled(false);
    context_.offlineAlert.show(*this, OfflineAlert::Holds::UntilReachable,
                               [this, trouble] { retreat(trouble); });
}

void NetworkCheck::retreat(Trouble trouble) {
    if (trouble == Trouble::Failed) context_.library.IsAllLoaded = false;
    // Read afresh, because the player may have changed screens since the alert was shown.
    const ScreenTag tag = context_.session.currentSceneName;
    if (tag == ScreenTag::Game) return;
    if (tag == ScreenTag::Menu) return context_.loadingPopup.appearAnimated();

    if (tag == ScreenTag::Win) saveWonLevel(trouble);
    if (context_.game.screen != nullptr) context_.game.screen->setWinButtonsEnabled(true);
    const SceneEffect effect = trouble == Trouble::Slow ? SceneEffect::FromBottom : SceneEffect::FromRight;
    kit_.scenes.gotoScene(homeSceneName, {effect, retreatTime});
    // Waits out the scene change, so that the panel appears once the home screen is in place.
    after(retreatTime, [this] { context_.loadingPopup.appearAnimated(); });
}

void NetworkCheck::saveWonLevel(Trouble trouble) {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    // The level-won popup has usually booked the level already, and it must not count twice.
    Fiche* won = context_.library.currentFiche();
    // Marks the song as played and tests its former state in one step: an unplayed song at level 6
    // moves the level to 7, and a second call leaves it there. For Trouble::Failed the mark is not
    // touched.
    if (trouble == Trouble::Slow && won != nullptr && !std::exchange(won->used, true)) {
        saved.level[saved.LAST_CATEGORY_PLAYED] = context_.library.levelAt(saved.LAST_CATEGORY_PLAYED) + 1;
    }
    context_.saves.SaveData();
    // With the board cleared, the next level gets newly dealt letters.
    saved.SaveTouchboards[saved.LAST_CATEGORY_PLAYED] = {};
}

}  // namespace game::legacy
