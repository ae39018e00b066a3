/// Starts the excerpt once an advertisement is out of the way. No advertising service is given these.
#pragma once

#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class MusicManager;
struct Connection;

class AdListeners {
public:
    enum class Interstitial { FailedToLoad, Shown, Closed, Clicked };

    AdListeners(const Toolkit& kit, Connection& connection, MusicManager& mManager)
        : kit_(kit), connection_(connection), mManager_(mManager) {}

    void onInterstitial(Interstitial event);
    void onFullscreenAd(const MediationEvent& event);

private:
    void pressPlay();

    const Toolkit& kit_;
    Connection& connection_;
    MusicManager& mManager_;
};

}  // namespace game::legacy
