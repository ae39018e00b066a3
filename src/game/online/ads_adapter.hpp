/// What the game needs of a platform's interstitials.
#pragma once

#include <string>

namespace game {

inline constexpr auto fullscreenPlacement = "FullscreenPlacement";

class AdsAdapter {
public:
    virtual ~AdsAdapter() = default;

    virtual void init() = 0;
    virtual bool haveAdReady(const std::string& /*placement*/) { return true; }
    /// False when refused.
    virtual bool showAd(const std::string& placement) = 0;
};

}  // namespace game
