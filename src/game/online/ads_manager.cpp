#include "game/online/ads_manager.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/android_ads_manager.hpp"
#include "game/online/apple_ads_manager.hpp"

namespace game {

AdsManager::AdsManager(const Foundation& game) {
    if (game.config.android) {
        adapter_ = std::make_unique<AndroidAdsManager>(game);
    } else {
        adapter_ = std::make_unique<AppleAdsManager>(game);
    }
}

}  // namespace game
