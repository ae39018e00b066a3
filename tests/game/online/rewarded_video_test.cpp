#include "game/online/rewarded_video.hpp"

#include <algorithm>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class RewardedVideos : public support::GameTest {
protected:
    RewardedVideo& video() { return app().rewardedVideo(); }
    auto failedChecks() { return std::ranges::count(consoleLines(), "No video could be cached"); }
};

TEST_F(RewardedVideos, EachBuildStartsTheNetworkWithItsOwnId) {
    settings().appleVideoAppId = "ipad";
    settings().amazonVideoAppId = "amazon";
    settings().androidVideoAppId = "android";
    for (const auto* device : {"ipad", "amazon", "android"}) {
        setup().device = device;
        restart();
        // The device names double as the configured ids, so the loop variable is also the expected
        // value.
        EXPECT_EQ(machine().ads().idOf(AdNetwork::RewardedVideo), device);
    }
}

TEST_F(RewardedVideos, TheSimulatorNeitherStartsNorPolls) {
    setup().simulator = true;
    launch();
    advance(5s);
    EXPECT_FALSE(machine().ads().idOf(AdNetwork::RewardedVideo));
    EXPECT_EQ(failedChecks(), 0);
}

TEST_F(RewardedVideos, OnePollRunsEveryTwoSecondsUntilAVideoIsReady) {
    machine().ads().script().videosInStock = false;
    video().checkRewardedVideo();
    advance(4500ms);
    EXPECT_EQ(failedChecks(), 4);
    EXPECT_FALSE(video().CACHED_VIDEO);

    // The stock is emptied again once a video is found, so the flag must outlive ten seconds
    // without any.
    machine().ads().script().videosInStock = true;
    advance(2s);
    machine().ads().script().videosInStock = false;
    advance(10s);
    EXPECT_TRUE(video().CACHED_VIDEO);
}

TEST_F(RewardedVideos, OnlyADebugBuildCanSkipAVideo) {
    for (const bool debug : {false, true}) {
        settings().debug = debug;
        restart();
        int ends = 0;
        video().onEvent(owner(), [&](const AdEvent& event) { ends += event.type == AdEvent::Type::AdEnd; });
        // Just over one two-second poll period, so a video is cached before it is shown.
        advance(2100ms);

        video().show();
        EXPECT_FALSE(video().CACHED_VIDEO);
        pressBack();
        advance(100ms);
        EXPECT_EQ(ends, debug ? 1 : 0);

        // A skipped video must not end a second time when its full length has passed.
        advance(desktop::StandInAds::videoLength);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(video().CACHED_VIDEO);
    }
}

}  // namespace
}  // namespace game
