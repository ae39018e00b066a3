/*
 * Sample ads stand in for the ad networks, and the tests compare the order of the events that a
 * listener hears. Time moves only through advance, so loading and playing are stepped exactly. An
 * ad must have loaded before it can be shown, and placements report through a mediation listener
 * of their own.
 */
#include "desktop/stand_ins/stand_in_ads.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "support/device_test.hpp"

namespace {

using desktop::StandInAds;
using engine::AdNetwork;
using testing::ElementsAre;
using namespace std::chrono_literals;
using enum engine::AdEvent::Type;

class SampleAds : public support::DeviceTest {
protected:
    using Events = std::vector<engine::AdEvent::Type>;

    StandInAds& ads() { return machine().ads(); }

    void start(AdNetwork network, Events& events) {
        ads().start(owner(), network, "id", [&events](const auto& event) { events.push_back(event.type); });
    }

    Events video_;
    Events interstitial_;
};

TEST_F(SampleAds, AVideoPlaysToItsEndWhileTheNextOneLoads) {
    start(AdNetwork::RewardedVideo, video_);
    EXPECT_FALSE(ads().isAdAvailable());
    advance(1s);

    // Showing uses up the loaded ad, so none is available until the next one arrives, and that
    // happens while this one still plays.
    ads().show({.closeButton = false, .backButtonCloses = false});
    EXPECT_FALSE(ads().isAdAvailable());
    pressBack();
    // Stops 100 ms before the end, where the ad must still be up despite the back key. The next
    // 200 ms step over the end.
    advance(StandInAds::videoLength - 100ms);
    EXPECT_TRUE(shows("SAMPLE AD"));
    EXPECT_FALSE(shows("Close"));

    advance(200ms);
    EXPECT_FALSE(shows("SAMPLE AD"));
    EXPECT_THAT(video_, ElementsAre(Loaded, AdStart, Loaded, AdEnd));
}

TEST_F(SampleAds, OnlyTheCurrentProviderIsReached) {
    start(AdNetwork::RewardedVideo, video_);
    // The latest start becomes the current provider. The first show therefore fails with an error,
    // as the interstitial was never loaded, although the video has an ad ready.
    start(AdNetwork::Interstitial, interstitial_);
    advance(1s);
    ads().show({});
    ads().load();
    advance(1s);
    ads().show({});
    answerAlert("Close");
    nextFrame();

    EXPECT_THAT(interstitial_, ElementsAre(Error, Loaded, AdStart, AdEnd));
    EXPECT_THAT(video_, ElementsAre(Loaded));
}

TEST_F(SampleAds, APlacementReloadsAfterEveryShow) {
    using enum engine::MediationEvent::Type;
    std::vector<engine::MediationEvent::Type> events;
    ads().startMediation(owner(), {}, [&](const auto& event) { events.push_back(event.type); });
    ads().createFullscreenPlacement("between");
    ads().startAutoReload("between");
    // Nothing has loaded yet, so this reports ShowingEmpty. After the ad is closed the second
    // HaveAd comes without a further call, thanks to the auto reload.
    ads().showPlacement("between");
    advance(1s);
    ads().showPlacement("between");
    answerAlert("Close");
    advance(1s);

    EXPECT_THAT(events, ElementsAre(ShowingEmpty, HaveAd, PauseForAd, ResumeAfterAd, HaveAd));
}

}  // namespace
