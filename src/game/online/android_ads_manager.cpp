/*
 * Shows interstitials through an ad service that has one current provider at a time, and counts
 * the ads that its events report as loaded.
 */
#include "game/online/android_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

AndroidAdsManager::AndroidAdsManager(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {}

void AndroidAdsManager::init() {
    kit_.ads.start(*this, AdNetwork::Interstitial, kit_.config.settings.interstitialUnitId,
                   [this](const AdEvent& event) { onEvent(event); });
    kit_.ads.setCurrentProvider(AdNetwork::Interstitial);
    loadAndSwitchBack();
}

bool AndroidAdsManager::haveAdReady(const std::string& /*placement*/) {
    // With one ad loaded, the first call returns true and the second false, until another Loaded
    // event raises the count.
    if (loadedAds_ == 0) return false;
    --loadedAds_;
    return true;
}

bool AndroidAdsManager::showAd(const std::string& /*placement*/) {
    // `loadAndSwitchBack` left the rewarded videos as current provider, so the interstitial must
    // be selected again before `show`.
    kit_.ads.setCurrentProvider(AdNetwork::Interstitial);
    kit_.ads.show({});
    loadAndSwitchBack();
    return true;
}

void AndroidAdsManager::onEvent(const AdEvent& event) {
    kit_.log("ADS", describe(event));
    if (event.type == AdEvent::Type::Loaded) ++loadedAds_;
}

void AndroidAdsManager::loadAndSwitchBack() {
    kit_.ads.load();
    kit_.ads.setCurrentProvider(AdNetwork::RewardedVideo);
}

}  // namespace game
