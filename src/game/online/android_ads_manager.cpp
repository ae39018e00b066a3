#include "game/online/android_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

AndroidAdsManager::AndroidAdsManager(const Foundation& game) : Owner(game.scheduler), game_(game) {}

void AndroidAdsManager::init() {
    game_.ads.start(*this, AdNetwork::Interstitial, game_.config.settings.interstitialUnitId,
                    [this](const AdEvent& event) { onEvent(event); });
    game_.ads.setCurrentProvider(AdNetwork::Interstitial);
    loadAndSwitchBack();
}

bool AndroidAdsManager::haveAdReady(const std::string& /*placement*/) {
    if (loadedAds_ == 0) return false;
    --loadedAds_;
    return true;
}

bool AndroidAdsManager::showAd(const std::string& /*placement*/) {
    game_.ads.setCurrentProvider(AdNetwork::Interstitial);
    game_.ads.show({});
    loadAndSwitchBack();
    return true;
}

void AndroidAdsManager::onEvent(const AdEvent& event) {
    game_.log("ADS", describe(event));
    if (event.type == AdEvent::Type::Loaded) ++loadedAds_;
}

void AndroidAdsManager::loadAndSwitchBack() {
    game_.ads.load();
    game_.ads.setCurrentProvider(AdNetwork::RewardedVideo);
}

}  // namespace game
