/// The Apple build's mediation of full-screen ads. It loads them, but the game never permits it to show one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"
#include "game/online/ads_adapter.hpp"

namespace game {

struct Foundation;

class AppleAdsManager : public AdsAdapter, private Owner {
public:
    explicit AppleAdsManager(const Foundation& kit);

    /// Starts the mediation, the first time only.
    void init() override;
    bool haveAdReady(const std::string& placement) override;
    bool showAd(const std::string& placement) override;

    bool canSeeAd = false;  ///< Apart from the permission of `AdsManager`.
    bool verbose = false;   ///< Prints the mediation's events.
    bool testMode = false;

private:
    void onEvent(const MediationEvent& event);
    bool holds(const std::string& placement) const;

    const Foundation& kit_;
    bool started_ = false;
    std::vector<std::string> placements_{fullscreenPlacement};
    std::map<std::string, bool> cachedAds_;
};

}  // namespace game
