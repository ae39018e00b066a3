/*
 * Watches the strip of promoted apps on the earlier home screen: when it appears, how it turns its
 * pages and what a tap opens. The local services supply the apps, and the strip needs a network
 * found reachable, a finished tutorial and no popup in the way. enterWithStrip() brings all this
 * about and stops as the strip appears, so later waits count from there. appOnShow() then tells
 * the page from what stands in the middle of the strip.
 */
#include "desktop/stand_ins/file_analytics.hpp"
#include "earlier_home.hpp"

namespace game::legacy {
namespace {

// In page order, so an index here is also the number of the page.
const std::array apps{"Thumb Drummer", "Finch Post", "Drowsy Moon"};

class EarlierStrip : public EarlierHome {
protected:
    /// Returns in the frame in which the strip appears.
    void enterWithStrip() {
        connectFirst();
        enterHome();
        skipTutorial();
        ASSERT_TRUE(advanceUntil([this] { return showsNamed("promo_strip"); }, 2100ms));
    }

    Point middle() { return findNamed("promo_strip").bounds().centre(); }

    /// Empty between two pages.
    std::string appOnShow() {
        for (const char* app : apps) {
            // The neighbouring pages may be shown as well, so the name counts only if its page is
            // centred to within 2 units.
            if (shows(app) && std::abs(findText(app).parent().bounds().centre().x - middle().x) < 2)
                return app;
        }
        return {};
    }
};

TEST_F(EarlierStrip, WaitsForTheTutorialAndThePopupToEnd) {
    connectFirst();
    enterHome();
    advance(3s);
    EXPECT_FALSE(showsNamed("promo_strip"));

    skipTutorial();
    show();
    // The playlist is locked, so the tap opens its popup, which holds the strip back.
    tapTile(2);
    advance(3s);
    EXPECT_FALSE(showsNamed("promo_strip"));

    tapImage("btn_close_playlist.png");
    advance(2200ms);
    EXPECT_EQ(appOnShow(), apps[0]);
    EXPECT_TRUE(showsImage("promo1.png"));
}

TEST_F(EarlierStrip, MovesOnEveryFiveSecondsAndWindsBackAfterTheLastPage) {
    enterWithStrip();
    show();
    advance(4900ms);
    EXPECT_EQ(appOnShow(), apps[0]);
    advance(300ms);
    // About 5.2 s after the strip appeared, the turn to the second page has begun.
    drag(middle(), middle() + Point{100, 0});  // A move under way is not to be caught.
    advance(800ms);
    EXPECT_EQ(appOnShow(), apps[1]);
    advance(6s);
    EXPECT_EQ(appOnShow(), apps[2]);
    advance(7s);
    EXPECT_EQ(appOnShow(), apps[0]);
    advance(4s);
    EXPECT_EQ(appOnShow(), apps[1]);
}

TEST_F(EarlierStrip, ASwipeOfATenthOfAPageTurnsItAndATapOpensTheAppOnShow) {
    enterWithStrip();
    show();
    // The swipes run on from one another. On the first page 90 has nowhere to go back to, and on
    // the last page -90 has nowhere to go on to; 25 is too short to turn a page and 45 is enough.
    const std::vector<std::pair<double, std::size_t>> swipes{{90, 0},  {-25, 0}, {-45, 1}, {-140, 2},
                                                             {-90, 2}, {25, 2},  {45, 1}};
    for (const auto& [distance, page] : swipes) {
        drag(middle(), middle() + Point{distance, 0});
        advance(1s);
        EXPECT_EQ(appOnShow(), apps.at(page)) << distance;
    }
    EXPECT_THAT(openedUrls(), testing::IsEmpty());

    tap(middle());
    EXPECT_THAT(openedUrls(), testing::ElementsAre(testing::EndsWith("2")));
    EXPECT_EQ(analyticsEvents().back().id, "app");
    EXPECT_EQ(analyticsEvents().back().fields["type"].text(), "App Finch Post");
}

TEST_F(EarlierStrip, StaysAwayWhenTheReplyHoldsNoApp) {
    // With the network reachable, the empty list is what keeps the strip away.
    connectFirst();
    services().script("/maker/analytics/api/crosspromo", {.body = R"({"promotions": []})"});
    enterPastTutorial();
    advance(12s);
    EXPECT_FALSE(showsNamed("promo_strip"));
}

}  // namespace
}  // namespace game::legacy
