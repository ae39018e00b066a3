/*
 * Runs full-screen ads through a mediation service. `init` starts it and sets up each placement;
 * from then on a HaveAd event marks a placement as cached, and `showAd` clears the mark.
 */
#include "game/online/apple_ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/online/ad_event_text.hpp"

namespace game {

namespace {

constexpr MediationSetup testSetup{.testId = 230, .debugLogging = true};

}  // namespace

AppleAdsManager::AppleAdsManager(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {}

void AppleAdsManager::init() {
    // On a simulator or on Android `started_` stays false, which makes `haveAdReady` and `showAd`
    // refuse as well.
    if (started_ || kit_.config.simulator || kit_.config.android) return;
    started_ = true;
    kit_.ads.startMediation(*this, testMode ? testSetup : MediationSetup{},
                            [this](const MediationEvent& event) { onEvent(event); });
    for (const auto& placement : placements_) {
        kit_.ads.createFullscreenPlacement(placement);
        kit_.ads.startAutoReload(placement);
    }
}

bool AppleAdsManager::haveAdReady(const std::string& placement) {
    // `holds` comes before the lookup because `[]` would add an entry for an unknown placement. A
    // known one without an event yet reads as false.
    return started_ && holds(placement) && cachedAds_[placement];
}

bool AppleAdsManager::showAd(const std::string& placement) {
    if (!started_ || !canSeeAd || !holds(placement)) return false;
    // Cleared before showing, so that a HaveAd event arriving during the call is not overwritten.
    cachedAds_[placement] = false;
    kit_.ads.showPlacement(placement);
    return true;
}

void AppleAdsManager::onEvent(const MediationEvent& event) {
    if (verbose) kit_.log.print(describe(event));
    if (event.type == MediationEvent::Type::HaveAd) cachedAds_[event.placement] = true;
}

bool AppleAdsManager::holds(const std::string& placement) const {
    return inArray(kit_.log, placements_, placement);
}

}  // namespace game
