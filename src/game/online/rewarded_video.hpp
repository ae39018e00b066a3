/// Starts the rewarded-video network and keeps track of whether a video is ready.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

class RewardedVideo : private Owner {
public:
    /// In the simulator the network is not started, and no video is ever ready.
    explicit RewardedVideo(const Foundation& kit);

    /// Starts the network again.
    void start();
    /// For whoever pays the reward.
    void onEvent(const Owner& owner, Ads::Listener rewardedVideoListener);

    /// Asks the network, and again every two seconds until it has a video.
    void checkRewardedVideo();

    /// Plays a video that the player cannot skip, and starts looking for the next.
    void show();

    /// What the network says right now, where `CACHED_VIDEO` is what it said at the last check.
    bool isAvailable() const;

    bool CACHED_VIDEO = false;

private:
    const Foundation& kit_;
    Signal<const AdEvent&> events_;
    Task nextCheck_;
};

}  // namespace game
