/*
 * Drives the strip of promotions inside a running game, with simulated touches and a simulated
 * clock, and reads the outcome from the scene. The fixture turns the strip's offset into one
 * number, so timed moves, swipes and broken-off gestures are all checked the same way. Tests that
 * need a special reply script the local service before the start that asks for it.
 */
#include <gmock/gmock.h>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/shop/cross_promo_mgr.hpp"
#include "support/playing.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Carousel : public support::Playing {
protected:
    static constexpr const char* request = "/maker/analytics/api/crosspromo";

    /// From 1; between two pages it is not a whole number.
    double page() {
        // The pages lie in the scroll view's last child, which moves left as the strip advances.
        // At x = 0 this gives 1, one display width to the left gives 2, and one and a half widths
        // give 2.5.
        const Object content = Group(findNamed("scrollview_crosspromo").node()).children().back();
        return 1 - content.x() / display().width();
    }

    Point onStrip(double x) { return {x, findNamed("scrollview_crosspromo").bounds().centre().y}; }

    double swipe(double by) {
        drag(onStrip(160), onStrip(160 + by));
        // The strip needs this time to settle; read earlier, the page could still be a fraction.
        advance(500ms);
        return page();
    }

    void visitOptions(const Callback& meanwhile) {
        tapNamed("btn_options");
        awaitScene(scene_names::options);
        meanwhile();
        pressBack();
        advance(500ms);
    }
};

TEST_F(Carousel, MovesOnEveryFourSecondsAndStartsOver) {
    startPastTutorial();
    // Catches the moment of the first move, so the waits below count from a known start: still at
    // 3.5 s, moved at 4.02 s.
    ASSERT_TRUE(advanceUntil([this] { return page() == 2; }));
    for (const int next : {3, 1, 2}) {
        const double before = page();
        advance(3500ms);
        EXPECT_EQ(page(), before);
        advance(520ms);
        EXPECT_EQ(page(), next);
    }
}

TEST_F(Carousel, SwipesSnapToARealPageAndPutOffTheNextMove) {
    startPastTutorial();
    // Each swipe starts from the page where the one before it ended. 100 finds no page before the
    // first, 20 either way is too short, 40 is enough, and the second -150 finds no page after the
    // third.
    const std::pair<double, int> swipes[] = {{100, 1}, {-20, 1},  {-40, 2},  {20, 2},
                                             {0, 2},   {-150, 3}, {-150, 3}, {40, 2}};
    for (const auto& [by, rest] : swipes) EXPECT_EQ(swipe(by), rest) << by;
    // With the 500 ms inside swipe() this makes 3.9 s since the last release; the next 600 ms pass
    // the four seconds.
    advance(3400ms);
    EXPECT_EQ(page(), 2);
    advance(600ms);
    EXPECT_EQ(page(), 3);
}

TEST_F(Carousel, InterruptedSwipeStillComesToRestAndMovesOn) {
    startPastTutorial();
    press(onStrip(160));
    slide(onStrip(60));
    // The finger rests for longer than the strip's own interval, and the cancelled touch must
    // still let it settle and start a new wait.
    advance(5s);
    display().touch(Touch::Phase::Cancelled, onStrip(60));
    advance(500ms);
    EXPECT_EQ(page(), 2);
    advance(4s);
    EXPECT_EQ(page(), 3);
}

TEST_F(Carousel, ButtonOpensTheStorePageOfItsAppUnlessItIsDragged) {
    startPastTutorial();
    const Point button = findText("Free").bounds().centre();
    drag(button, button - Point{100, 0});
    advance(500ms);
    EXPECT_THAT(openedUrls(), IsEmpty());
    // The drag has turned the strip to its second page, so the same point now lies on the button
    // of app2.
    tap(button);
    EXPECT_THAT(openedUrls(), ElementsAre("http://services.localhost/pages/app2"));
    EXPECT_THAT(analyticsIds(), Contains("app:Finch Post"));
}

TEST_F(Carousel, IconsAreKeptAndOnlyPlainIdsNameAFile) {
    const auto app = [](const char* id, const char* icon) {
        return Json::object({{"appID", id},
                             {"appName", id},
                             {"appIcon", std::string("http://services.localhost/catalogue/files/") + icon}});
    };
    const Json apps = Json::array(
        {app("good", "1/icon.png?promo"), app("lost", "none.png"), app("/../escape", "1/icon.png?promo")});
    services().script(request, {.body = Json::object({{"promotions", apps}}).dump()});
    startPastTutorial();
    EXPECT_TRUE(showsImage("promogood.png"));
    EXPECT_NEAR(findText("good").bounds().centre().y, onStrip(0).y, 0.5);
    swipe(-100);
    EXPECT_TRUE(showsImage("placeholder.png"));
    swipe(-100);
    EXPECT_TRUE(shows("/../escape"));
    EXPECT_FALSE(showsImage("placeholder.png"));

    services().script(request, {.fail = true});
    start();
    EXPECT_TRUE(showsImage("promogood.png"));
    // The count covers both starts and also the third app, which shares this icon address. One
    // request therefore means that the second start used the kept file and that the id with
    // slashes fetched nothing.
    EXPECT_EQ(services().targets("/catalogue/files/1/icon.png?promo").size(), 1U);
}

TEST_F(Carousel, ReplyThatComesOnAnotherScreenShowsOnTheWayBack) {
    services().script(request, {.hang = true});
    editProfile(Json::object({{"tutorial", false}}));
    launch();
    advance(1s);
    EXPECT_FALSE(shows("Free"));
    // The held reply is let go while the options are on screen, when the strip's own scene is not
    // showing.
    visitOptions([this] {
        services().release();
        advance(1s);
    });
    EXPECT_TRUE(showsNamed("scrollview_crosspromo"));
    // A second trip must not add another strip beside the first.
    visitOptions([] {});
    EXPECT_EQ(allNamed("scrollview_crosspromo").size(), 1U);
}

TEST_F(Carousel, DamagedCacheGivesWayToTheFreshReply) {
    writeDocument("qpromo", R"({"promotions": [{"app)");
    startPastTutorial();
    EXPECT_TRUE(shows("Thumb Drummer"));
}

TEST_F(Carousel, DrawsAPromotionAsARow) {
    startPastTutorial();
    CrossPromoMgr carousel(app().kit(), app().gameState(), stage());
    // The id names the picture: "2" is shown as promo2.png.
    carousel.rowRender(Group::create(stage()),
                       {"2", "In a row", "Described", "http://services.localhost/none"});
    EXPECT_LT(findText("In a row").y(), findText("Described").y());
    EXPECT_TRUE(showsImage("promo2.png"));
}

}  // namespace
}  // namespace game
