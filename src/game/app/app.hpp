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

private:
    void startAnalytics();
    void addScenes();
    void onSystemEvent(Lifecycle event);
    void onNotification(const Notification& notification);
    void onABReady();
    void killAllNotifications();

    Platform platform_;
    Config config_;
    Log log_{config_, platform_.console};
    Sounds sounds_{platform_.audio, log_};
    Profile profile_{platform_, config_, log_, sounds_};
    FirstLaunchProfile firstLaunch_{platform_.files, platform_.device};
    Dictionary words_{platform_.files, log_, profile_.lang, firstLaunch_.lang};
    FontDistributor fd_{config_};
    Utils utils_{platform_, config_, log_};
    Foundation foundation_{platform_, config_, log_, sounds_, profile_, firstLaunch_, words_, fd_, utils_};

    CTManager layout_{platform_, log_};
    PopupSlot currentPopUp_;
    CustomPopup cAlert_{foundation_, currentPopUp_};
    BackKey backKey_{foundation_, currentPopUp_};
    Wiggle wiggle_{foundation_};
    BlackBorders blackBorders_{platform_.display};
    Toolkit kit_{foundation_, layout_, currentPopUp_, cAlert_, backKey_, wiggle_, blackBorders_};

    DownloadManager downloadManager_{kit_};

    FBManager fbPipe_{foundation_};
    RewardedVideo rewardedVideo_{foundation_};
    AdsManager adsManager_{foundation_};

    BriskoApi briskoApi_{foundation_};
    GameState gameState_{kit_, downloadManager_, briskoApi_};
    ABManager abModule_{foundation_, [this](const WebReply&) { onABReady(); }};
    MakerService maker_{foundation_};
    Shop shop_{kit_, maker_, fbPipe_, rewardedVideo_, gameState_};
    std::unique_ptr<ExitPopup> exitPopup_ = config_.android ? std::make_unique<ExitPopup>(kit_) : nullptr;
    TopbarContext topbarContext_{kit_, gameState_, shop_, exitPopup_.get()};
    std::unique_ptr<legacy::EarlierScreens> earlierScreens_;

    bool comeFromNotif_ = false;  ///< The player came back through a reminder.
};

}  // namespace game
