/*
 * Connects the store, the free offers and the popups. Prices and paid rewards arrive as signals,
 * and the handlers reach the popups through the member pointers, so they find the current ones
 * after a rebuild. Pack prices are kept in `packPrices_` to label a new coin shop.
 */
#include "game/shop/shop.hpp"

#include "game/online/maker_service.hpp"
#include "game/toolkit/back_key.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

Shop::Shop(const Toolkit& kit, MakerService& maker, FBManager& fbPipe, RewardedVideo& rewardedVideo,
           const GameState& gameState)
    : Owner(kit.scheduler),
      kit_(kit),
      maker_(maker),
      rewardedVideo_(rewardedVideo),
      storeManager_(kit),
      freeOffers_(kit, maker.offers(), fbPipe, rewardedVideo, gameState) {
    // The handlers connected below dereference these popups without a check, so they must exist
    // first.
    rebuildPopups();
    maker_.packPrice.connect(*this, [this](int pack, const std::string& price) {
        packPrices_[pack] = price;
        inappPopup_->item(pack).setLabel(price);
    });
    freeOffers_.paid.connect(*this, [this](FreeOffer offer) { onRewardPaid(offer); });
    freeOffers_.changed.connect(*this, [this] { giftPopup_->refreshButtons(); });
    kit_.backKey.onSlotClosing(*this, [this] { inappPopup_->CloseInappPopup(); });
}

PremiumPopup& Shop::premiumPopup() {
    if (!premiumPopup_) rebuildPremiumPopup();
    return *premiumPopup_;
}

void Shop::rebuildPopups() {
    downPopup_ = std::make_unique<IncentivePopup>(kit_, *this);
    inappPopup_ = std::make_unique<InappPopup>(kit_, *this);
    giftPopup_ = std::make_unique<GiftPopup>(kit_, *this);
    for (const auto& [pack, price] : packPrices_) inappPopup_->item(pack).setLabel(price);
}

void Shop::rebuildPremiumPopup() {
    premiumPopup_ = std::make_unique<PremiumPopup>(kit_, *this);
}

void Shop::refreshDownloadOffer() {
    const IncentiveApp* offer = maker_.offers().current();
    kit_.profile.downloadEnabled = offer != nullptr;
    if (offer == nullptr) return;
    downPopup_->setOffer(offer);
    downPopup_->LaggedTextMaj();
    giftPopup_->setDownPrice(downPopup_->price());
}

bool Shop::acceptPress() {
    const auto now = scheduler().wallTime().time_since_epoch();
    // Compares whole clock seconds, not elapsed time: of presses at 10.2 s and 10.9 s the second
    // is refused, while 10.9 s and 11.1 s both pass.
    return std::exchange(LAST_BUTTON_TOUCHED, now) != now;
}

void Shop::onRewardPaid(FreeOffer offer) {
    if (offer == FreeOffer::Download) {
        const IncentiveApp* next = maker_.offers().current();
        // Comes before the price is read, so that the gift popup shows the next app's price.
        downPopup_->moveOnTo(next);
        giftPopup_->setDownPrice(next != nullptr ? std::optional(downPopup_->price()) : std::nullopt);
    } else {
        giftPopup_->refreshButtons();
        giftPopup_->CloseGiftPopup();
    }
}

}  // namespace game
