#include "game/online/alt_android_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

AltAndroidAdsManager::AltAndroidAdsManager(const Foundation& game) : Owner(game.scheduler), game_(game) {}

void AltAndroidAdsManager::init() {
    if (started_ || !game_.config.android) return;
    started_ = true;
    game_.ads.startAltNetwork(*this,
                              {.publisherKey = game_.config.settings.altInterstitialPublisherKey,
                               .logLevel = "Info",
                               .testMode = true,
                               .precache = true},
                              [this](const AdEvent& event) { game_.log.print(describe(event)); });
}

bool AltAndroidAdsManager::showAd(const std::string& /*placement*/) {
    if (started_) game_.ads.showAltAd();
    return started_;
}

}  // namespace game
