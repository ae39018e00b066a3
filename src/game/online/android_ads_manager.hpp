/// The interstitial network of the Android builds, which shares its service with the rewarded videos.
#pragma once

#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"
#include "game/online/ads_adapter.hpp"

namespace game {

struct Foundation;

class AndroidAdsManager : public AdsAdapter, private Owner {
public:
    explicit AndroidAdsManager(const Foundation& kit);

    void init() override;
    /// A yes uses up one loaded ad.
    bool haveAdReady(const std::string& placement) override;
    bool showAd(const std::string& placement) override;

private:
    void onEvent(const AdEvent& event);
    /// Loads the next ad and hands the service back, since the videos count on being its current provider.
    void loadAndSwitchBack();

    const Foundation& kit_;
    int loadedAds_ = 0;
};

}  // namespace game
