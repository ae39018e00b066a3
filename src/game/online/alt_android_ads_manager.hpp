/// An alternative interstitial network for Android, which no build selects at present.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"
#include "game/online/ads_adapter.hpp"

namespace game {

struct Foundation;

class AltAndroidAdsManager : public AdsAdapter, private Owner {
public:
    explicit AltAndroidAdsManager(const Foundation& kit);

    void init() override;
    bool showAd(const std::string& placement) override;

private:
    const Foundation& kit_;
    bool started_ = false;
};

}  // namespace game
