/// The interstitials between levels, whichever network the build uses.
#pragma once

#include <memory>
#include <string>

#include "game/online/ads_adapter.hpp"

namespace game {

struct Foundation;

class AdsManager {
public:
    explicit AdsManager(const Foundation& kit);

    /// Starts the network; nothing is loaded before.
    void init() { adapter_->init(); }

    /// On Android a yes uses up one loaded ad.
    bool haveAdReady(const std::string& placement) { return adapter_->haveAdReady(placement); }
    /// False when refused.
    bool showAd(const std::string& placement) { return canSeeAd && adapter_->showAd(placement); }

    bool canSeeAd = false;  ///< Set by the first win of the run.

private:
    std::unique_ptr<AdsAdapter> adapter_;
};

}  // namespace game
