/*
 * Chooses the ad adapter once, at construction: the Android one for an Android configuration, the
 * Apple one for every other.
 */
#include "game/online/ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/android_ads_manager.hpp"
#include "game/online/apple_ads_manager.hpp"

namespace game {

AdsManager::AdsManager(const Foundation& kit) {
    if (kit.config.android) {
        adapter_ = std::make_unique<AndroidAdsManager>(kit);
    } else {
        adapter_ = std::make_unique<AppleAdsManager>(kit);
    }
}

}  // namespace game
