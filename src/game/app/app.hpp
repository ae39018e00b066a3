/// The game: owns the run's shared objects, in start-up order, and answers the app's lifecycle.
#pragma once

#include <memory>

#include "engine/device/system_events.hpp"
#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/game_state.hpp"
#include "game/online/ab_manager.hpp"
#include "game/online/ads_manager.hpp"
#include "game/online/brisko_api.hpp"
#include "game/online/fb_manager.hpp"
#include "game/online/maker_service.hpp"
#include "game/online/rewarded_video.hpp"
#include "game/screens/common/exit_popup.hpp"
#include "game/screens/common/topbar.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/back_key.hpp"
#include "game/toolkit/black_borders.hpp"
#include "game/toolkit/toolkit.hpp"
#include "game/toolkit/wiggle.hpp"

namespace game {

namespace legacy {
class EarlierScreens;
}

class App : private Owner {
public:
    /// Runs the start-up. The host sends `Lifecycle::Start` afterwards.
    explicit App(const Platform& platform, const Settings& settings = buildSettings());
    ~App() override;

    const Toolkit& kit() const { return kit_; }
    DownloadManager& downloadManager() { return downloadManager_; }
    GameState& gameState() { return gameState_; }
    BriskoApi& briskoApi() { return briskoApi_; }
    ABManager& AB_Module() { return abModule_; }
    MakerService& maker() { return maker_; }
    FBManager& fbPipe() { return fbPipe_; }
    RewardedVideo& rewardedVideo() { return rewardedVideo_; }
    AdsManager& adsManager() { return adsManager_; }
    Shop& shop() { return shop_; }
    legacy::EarlierScreens& earlierScreens() { return *earlierScreens_; }
    /// Of the prices and the shop's offers, in upper case: the first launch's, whatever the locale is now.
    std::string shopCountry() const;

private:
    /// Once, at the start after a save was found damaged.
    void tellOfKeptSaves();
    void startAnalytics();
    void addScenes();
    void onSystemEvent(Lifecycle event);
    void onNotification(const Notification& notification);
    void onABReady();
    void killAllNotifications();

    // The members come in start-up order, except where one is given to a member built before its own turn;
    // the notes say why nothing outside can tell. The steps that are no members (the first version's gift,
    // analytics, the ids that the services are sent, the launch notification, the home screen, the price
    // labels, the lifecycle listener, the borders) follow in the constructor.
    Platform platform_;
    Config config_;
    Log log_{config_, platform_.console};
    /// The sound table is due after the earlier screens' save, but the profile plays the coin sound. Loading
    /// it reads only the resources.
    Sounds sounds_{platform_.audio, log_};
    /// The first of the shared objects: read, or written with its defaults.
    Profile profile_{platform_, config_, log_, sounds_};
    /// The earlier screens' save is due once the rewarded videos have started, but the string table holds on
    /// to its language, which a change of language sets. It touches no file but its own, which nothing built
    /// before its turn reads.
    FirstLaunchProfile firstLaunch_{platform_.files, platform_.device};
    /// In the profile's language.
    Dictionary words_{platform_.files, log_, profile_.lang, firstLaunch_.lang};
    FontDistributor fd_{config_};
    /// Due with the logging; it does nothing as it is built.
    Utils utils_{platform_, config_, log_};
    Foundation foundation_{platform_, config_, log_, sounds_, profile_, firstLaunch_, words_, fd_, utils_};

    /// The device's layout table, with the fonts.
    CTManager layout_{platform_, log_};
    /// Empty until a popup shows.
    PopupSlot currentPopUp_;
    /// The generic alert is due with the shared modules, but everything below is given it. It comes to the
    /// front whenever it shows.
    CustomPopup cAlert_{foundation_, currentPopUp_};
    /// The one back-key listener is due with the home screen, and the one shake listener with the sounds; no
    /// key and no shake arrives before start-up is over.
    BackKey backKey_{foundation_, currentPopUp_};
    Wiggle wiggle_{foundation_};
    /// Drawn as start-up ends.
    BlackBorders blackBorders_{platform_.display};
    Toolkit kit_{foundation_, layout_, currentPopUp_, cAlert_, backKey_, wiggle_, blackBorders_};

    /// With its loading overlay, which comes to the front whenever it shows, and the songs folder.
    DownloadManager downloadManager_{kit_};

    /// The shared modules: the social-network client, then the game state with the maker's service client.
    FBManager fbPipe_{foundation_};
    BriskoApi briskoApi_{foundation_};
    GameState gameState_{kit_, downloadManager_, briskoApi_};
    /// Due once analytics has started, which records nothing that the A/B client does: it sends the device's
    /// id, not the analytics user's.
    ABManager abModule_{foundation_, [this](const WebReply&) { onABReady(); }};
    /// The rewarded videos start after the A/B client, and before analytics here, which knows nothing of
    /// them.
    RewardedVideo rewardedVideo_{foundation_};
    /// Due when the game screen first opens, which is when its `init` runs; until then it does nothing.
    AdsManager adsManager_{foundation_};
    /// The start-up's own calls to the maker's service, which begin with the app's start.
    MakerService maker_{foundation_};
    /// The store manager, which starts the store and is due before analytics, with the shop's popups: the
    /// app-download popup is due just before the launch notification, the coin shop and the free credits with
    /// the home screen, and the premium offer waits for the game screen. The popups come to the front when
    /// they show, and the store answers from the loop once start-up is over, so analytics misses none of its
    /// events.
    Shop shop_{kit_, maker_, fbPipe_, rewardedVideo_, gameState_};
    /// Due with the home screen.
    std::unique_ptr<ExitPopup> exitPopup_ = config_.android ? std::make_unique<ExitPopup>(kit_) : nullptr;
    TopbarContext topbarContext_{kit_, gameState_, shop_, exitPopup_.get()};
    /// The earlier screens' state, and what start-up builds for them, from its declarations to the loading
    /// panel. Built last: it stays invisible, and nothing built before it reads it or its files.
    std::unique_ptr<legacy::EarlierScreens> earlierScreens_;

    bool comeFromNotif_ = false;  ///< The player came back through a reminder.
};

}  // namespace game
