/*
 * Starts the alternative network at most once, and only on Android; `started_` then decides
 * whether `showAd` passes a request on.
 */
#include "game/online/alt_android_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

AltAndroidAdsManager::AltAndroidAdsManager(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {}

void AltAndroidAdsManager::init() {
    if (started_ || !kit_.config.android) return;
    started_ = true;
    kit_.ads.startAltNetwork(*this,
                             {.publisherKey = kit_.config.settings.altInterstitialPublisherKey,
                              .logLevel = "Info",
                              .testMode = true,
                              .precache = true},
                             [this](const AdEvent& event) { kit_.log.print(describe(event)); });
}

bool AltAndroidAdsManager::showAd(const std::string& /*placement*/) {
    // The result tells whether the network was started, not whether an ad appeared. Before `init`,
    // or off Android, this asks for nothing and returns false.
    if (started_) kit_.ads.showAltAd();
    return started_;
}

}  // namespace game
