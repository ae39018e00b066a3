/// Starts the excerpt once an advertisement is out of the way. No advertising service is given these.
#pragma once

#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class MusicManager;

class AdListeners {
public:
    enum class Interstitial { FailedToLoad, Shown, Closed, Clicked };

    AdListeners(const Toolkit& kit, MusicManager& mManager) : kit_(kit), mManager_(mManager) {}

    void onInterstitial(Interstitial event);
    void onFullscreenAd(const MediationEvent& event);

    const std::optional<MediationEvent>& lastFullscreenEvent() const { return lastFullscreenEvent_; }

private:
    void pressPlay();

    const Toolkit& kit_;
    MusicManager& mManager_;
    std::optional<MediationEvent> lastFullscreenEvent_;
};

}  // namespace game::legacy
