#include "game/app/app.hpp"

#include "game/foundation/display_config.hpp"
#include "game/foundation/saves.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/earlier_screens.hpp"
#include "game/screens/game/game_scene.hpp"
#include "game/screens/home/menu_scene.hpp"
#include "game/screens/options/options_scene.hpp"

namespace game {

App::App(const Platform& platform, const Settings& settings)
    : Owner(platform.scheduler),
      platform_(platform),
      config_(settings, platform.device),
      earlierScreens_(std::make_unique<legacy::EarlierScreens>(kit_, shop_)) {
    // Due right after the string table; it only puts up an alert, which waits for the player.
    profile_.oldPlayerTest(words_);
    tellOfKeptSaves();
    // Nothing above sends an event as it is built.
    startAnalytics();
    if (!config_.simulator) profile_.uid = kit_.analytics.userId();
    profile_.device = hasLargeScreen(kit_.device) ? tabletCode : phoneCode;

    if (const auto notification = kit_.notifications.launchNotification()) onNotification(*notification);
    kit_.events.notification.connect(*this, [this](const Notification& arrived) { onNotification(arrived); });

    addScenes();
    kit_.scenes.gotoScene(scene_names::menu, {.effect = SceneEffect::Fade});
    maker_.PrepareInappPopup();

    kit_.events.lifecycle.connect(*this, [this](Lifecycle event) { onSystemEvent(event); });
    blackBorders_();
}

App::~App() {
    // The scenes refer to the members.
    kit_.scenes.clear();
}

std::string App::shopCountry() const {
    return upperCase(firstLaunch_.myCountry);
}

void App::tellOfKeptSaves() {
    // Only once every save has been read: a start refused over another one leaves the damaged profile in its
    // place, to be told of at the next start. Written over now, or a run that ends before it saves would find
    // it again.
    if (profile_.keptAside()) profile_.save();
    std::vector<std::string> kept;
    for (const auto& aside : {profile_.keptAside(), downloadManager_.keptAside()}) {
        if (!aside) continue;
        log_("MAIN", "A damaged save is kept aside as " + *aside, LogLevel::Warning);
        kept.push_back(*aside);
    }
    if (!kept.empty()) kit_.dialogs.showAlert(keptAsideAlert(words_, kept));
}

void App::startAnalytics() {
    const auto& keys = config_.apple ? config_.settings.appleAnalytics : config_.settings.androidAnalytics;
    kit_.analytics.start({.gameKey = keys.gameKey,
                          .secretKey = keys.secretKey,
                          .buildName = "1.0",
                          .submitSystemInfo = true,
                          .maxUnhandledErrors = 10,
                          .averageFpsInterval = 30s,
                          .submitWhileRoaming = true,
                          .maxArchivedEvents = 1024});
}

void App::addScenes() {
    kit_.scenes.add(scene_names::menu, [this] {
        return std::make_unique<MenuScene>(topbarContext_, downloadManager_, gameState_);
    });
    kit_.scenes.add(scene_names::game, [this] {
        return std::make_unique<GameScene>(topbarContext_, gameState_, downloadManager_, adsManager_);
    });
    kit_.scenes.add(scene_names::options,
                    [this] { return std::make_unique<OptionsScene>(topbarContext_, gameState_); });
}

void App::onSystemEvent(Lifecycle event) {
    earlierScreens_->onSystemEvent(event);
    switch (event) {
        case Lifecycle::Start:
            maker_.start();
            killAllNotifications();
            break;
        case Lifecycle::Suspend:
        case Lifecycle::Exit:
            gameState_.save();
            gameState_.sendNotifications();
            break;
        case Lifecycle::Resume:
            killAllNotifications();
            shop_.onResume();
            break;
    }
}

void App::onNotification(const Notification& notification) {
    if (notification.custom.isNull()) return;
    comeFromNotif_ = true;
    firstLaunch_.loadProfil();
    earlierScreens_->onNotification();
}

void App::onABReady() {
    log_.print("Module prepared");
    if (comeFromNotif_) abModule_.achieveGoal("come-back-notification");
}

void App::killAllNotifications() {
    kit_.notifications.cancelAll();
}

}  // namespace game
