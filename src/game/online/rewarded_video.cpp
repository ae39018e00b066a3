/*
 * Runs the rewarded-video network for one app id and polls it until a video is ready. Network
 * events are passed on through `events_`, while `CACHED_VIDEO` holds the result of the latest
 * check.
 */
#include "game/online/rewarded_video.hpp"

#include <utility>

#include "game/foundation/foundation.hpp"

namespace game {

namespace {

constexpr Millis pollPeriod = 2s;

// The Apple flag is looked at first, so the Amazon one counts only on other builds.
const std::string& videoAppId(const Config& config) {
    if (config.apple) return config.settings.appleVideoAppId;
    return config.amazon ? config.settings.amazonVideoAppId : config.settings.androidVideoAppId;
}

}  // namespace

RewardedVideo::RewardedVideo(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {
    start();
    if (!kit_.config.simulator) checkRewardedVideo();
}

void RewardedVideo::start() {
    if (kit_.config.simulator) return;
    // Listeners connect to `events_` and not to the network, so they need not connect again after
    // another start().
    kit_.ads.start(*this, AdNetwork::RewardedVideo, videoAppId(kit_.config),
                   [this](const AdEvent& event) { events_.emit(event); });
}

void RewardedVideo::onEvent(const Owner& owner, Ads::Listener rewardedVideoListener) {
    events_.connect(owner, std::move(rewardedVideoListener));
}

void RewardedVideo::checkRewardedVideo() {
    // Drops a check that is still waiting, so that a call from show() does not set a second chain
    // of checks going.
    nextCheck_.cancel();
    CACHED_VIDEO = isAvailable();
    kit_.log.print(CACHED_VIDEO ? "A video is cached" : "No video could be cached");
    if (!CACHED_VIDEO) nextCheck_ = after(pollPeriod, [this] { checkRewardedVideo(); });
}

void RewardedVideo::show() {
    if (!kit_.config.simulator) {
        kit_.ads.show({.closeButton = false,
                       .backButtonCloses = kit_.config.debug,
                       .autoRotation = true,
                       .portraitOnly = true});
    }
    checkRewardedVideo();
}

bool RewardedVideo::isAvailable() const {
    return kit_.ads.isAdAvailable();
}

}  // namespace game
