#include "game/online/ads_manager.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "game/app/app.hpp"
#include "game/online/alt_android_ads_manager.hpp"
#include "game/online/apple_ads_manager.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using Kind = desktop::StandInAds::Kind;

class Interstitials : public support::GameTest {
protected:
    AdsManager& started() {
        app().adsManager().init();
        advance(1s);
        return app().adsManager();
    }

    const std::vector<Kind>& shown() { return machine().ads().shown(); }
};

TEST_F(Interstitials, AndroidShowsOneOnlyAfterAWinAndLeavesTheVideosTheirService) {
    AdsManager& ads = started();
    EXPECT_EQ(machine().ads().idOf(AdNetwork::Interstitial), settings().interstitialUnitId);
    EXPECT_EQ(machine().ads().currentProvider(), AdNetwork::RewardedVideo);
    EXPECT_FALSE(ads.showAd(fullscreenPlacement));

    ads.canSeeAd = true;
    EXPECT_TRUE(ads.showAd(fullscreenPlacement));
    answerAlert("Close");
    app().rewardedVideo().show();
    EXPECT_THAT(shown(), ElementsAre(Kind::Interstitial, Kind::Video));
}

TEST_F(Interstitials, EachLoadedAdAnswersYesOnceAndAFailedLoadNever) {
    AdsManager& ads = started();
    ads.canSeeAd = true;
    ads.showAd(fullscreenPlacement);
    advance(1s);
    machine().ads().script().interstitialsInStock = false;
    ads.showAd(fullscreenPlacement);
    advance(1s);

    EXPECT_TRUE(ads.haveAdReady(fullscreenPlacement));
    EXPECT_TRUE(ads.haveAdReady(fullscreenPlacement));
    EXPECT_FALSE(ads.haveAdReady(fullscreenPlacement));
}

TEST_F(Interstitials, AppleHasOneReadyButNeverShowsIt) {
    setup().device = "iphone5";
    AdsManager& ads = started();
    ads.canSeeAd = true;
    EXPECT_FALSE(ads.showAd(fullscreenPlacement));
    EXPECT_TRUE(ads.haveAdReady(fullscreenPlacement));
    EXPECT_FALSE(ads.haveAdReady("Elsewhere"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(Interstitials, TheAppleSimulatorHasNone) {
    setup().device = "iphone5";
    setup().simulator = true;
    EXPECT_FALSE(started().haveAdReady(fullscreenPlacement));
}

TEST_F(Interstitials, TheMediationShowsAndReloadsOnceItIsPermitted) {
    setup().device = "iphone5";
    AppleAdsManager ads(app().kit());
    ads.init();
    advance(1s);
    ads.canSeeAd = true;
    EXPECT_TRUE(ads.showAd(fullscreenPlacement));
    EXPECT_FALSE(ads.haveAdReady(fullscreenPlacement));

    answerAlert("Close");
    advance(1s);
    EXPECT_TRUE(ads.haveAdReady(fullscreenPlacement));
}

TEST_F(Interstitials, TheAlternativeNetworkShowsOnceItIsStarted) {
    AltAndroidAdsManager ads(app().kit());
    EXPECT_FALSE(ads.showAd(fullscreenPlacement));
    ads.init();
    advance(1s);
    EXPECT_TRUE(ads.showAd(fullscreenPlacement));
    EXPECT_THAT(shown(), ElementsAre(Kind::Alt));
}

}  // namespace
}  // namespace game
