/// The way to the store and to the shop's popups. The earlier screens rebuild the popups during a run, so
/// ask for one each time.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/signal.hpp"
#include "game/shop/free_offers.hpp"
#include "game/shop/gift_popup.hpp"
#include "game/shop/inapp_popup.hpp"
#include "game/shop/incentive_popup.hpp"
#include "game/shop/premium_popup.hpp"
#include "game/shop/store_manager.hpp"

namespace game {

class MakerService;

class Shop : private Owner {
public:
    /// What the popups do to the earlier screens, which listen here once they are built.
    struct EarlierScreens {
        Signal<bool> coinZoneTouchable;  ///< Whether the coin box takes taps.
        Signal<> coinShopClosing;        ///< The record takes touches again.
        Signal<> giftPopupClosing;       ///< The coin texts show the earlier screens' coins again.
    };

    Shop(const Toolkit& kit, MakerService& maker, FBManager& fbPipe, RewardedVideo& rewardedVideo,
         const GameState& gameState);

    StoreManager& storeManager() { return storeManager_; }
    FreeOffers& freeOffers() { return freeOffers_; }
    MakerService& maker() { return maker_; }
    RewardedVideo& rewardedVideo() { return rewardedVideo_; }

    InappPopup& inappPopup() { return *inappPopup_; }
    GiftPopup& giftPopup() { return *giftPopup_; }
    /// The app-download popup.
    IncentivePopup& downPopup() { return *downPopup_; }
    /// Built on first use.
    PremiumPopup& premiumPopup();

    /// New ones in place of the coin shop, the free-credits popup and the app-download popup.
    void rebuildPopups();
    void rebuildPremiumPopup();

    /// Pays the reward that the player left the app for.
    void onResume() { freeOffers_.onResume(); }

    /// Turns the download offer on or off by whether there is an app to offer, and has the popups show it.
    void refreshDownloadOffer();

    /// Against double taps: false when a purchase or a joker was already pressed in this clock second.
    bool acceptPress();

    EarlierScreens earlierScreens;
    std::chrono::seconds LAST_BUTTON_TOUCHED{};  ///< The clock second of the last accepted press.
    bool isReachable = false;                    ///< Only the download-speed test sets it.

private:
    void onRewardPaid(FreeOffer offer);

    const Toolkit& kit_;
    MakerService& maker_;
    RewardedVideo& rewardedVideo_;
    StoreManager storeManager_;
    FreeOffers freeOffers_;
    std::map<int, std::string> packPrices_;
    std::unique_ptr<InappPopup> inappPopup_;
    std::unique_ptr<GiftPopup> giftPopup_;
    std::unique_ptr<IncentivePopup> downPopup_;
    std::unique_ptr<PremiumPopup> premiumPopup_;
};

}  // namespace game
