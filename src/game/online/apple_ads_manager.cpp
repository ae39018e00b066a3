#include "game/online/apple_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

namespace {

constexpr MediationSetup testSetup{.testId = 230, .debugLogging = true};

}  // namespace

AppleAdsManager::AppleAdsManager(const Foundation& game) : Owner(game.scheduler), game_(game) {}

void AppleAdsManager::init() {
    if (started_ || game_.config.simulator || game_.config.android) return;
    started_ = true;
    game_.ads.startMediation(*this, testMode ? testSetup : MediationSetup{},
                             [this](const MediationEvent& event) { onEvent(event); });
    for (const auto& placement : placements_) {
        game_.ads.createFullscreenPlacement(placement);
        game_.ads.startAutoReload(placement);
    }
}

bool AppleAdsManager::haveAdReady(const std::string& placement) {
    return started_ && holds(placement) && cachedAds_[placement];
}

bool AppleAdsManager::showAd(const std::string& placement) {
    if (!started_ || !canSeeAd || !holds(placement)) return false;
    cachedAds_[placement] = false;
    game_.ads.showPlacement(placement);
    return true;
}

void AppleAdsManager::onEvent(const MediationEvent& event) {
    if (verbose) game_.log.print(describe(event));
    if (event.type == MediationEvent::Type::HaveAd) cachedAds_[event.placement] = true;
}

bool AppleAdsManager::holds(const std::string& placement) const {
    return inArray(game_.log, placements_, placement);
}

}  // namespace game
