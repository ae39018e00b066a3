/*
 * Walks through the menu, the options and a level to check the coin counter, the way into the shop
 * and the way back. The back key and the back arrow behave differently on Apple and Android
 * builds, so each case picks its device before the app starts. Leaving is observed through the
 * current scene, the exit question and the exit request, after enough time for the transition has
 * passed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/playing.hpp"

namespace game {
namespace {

struct TopBar : support::Playing {
    void startOn(const std::string& device) {
        switchOff();
        setup().device = device;
        startPastTutorial(120);
    }

    /// Waits for the tonearm too, which holds the player in the level while it moves.
    void openLevel() {
        openPlaylist("Sing-along");
        advance(2s);
    }

    void back() {
        pressBack();
        advance(1100ms);
    }

    void answer(const char* button) {
        tapNamed(button);
        advance(250ms);
    }

    std::string counter() { return Text::from(findNamed("coins_text")).text(); }
    bool asksToLeave() { return showsNamed("btn_yes"); }
};

TEST_F(TopBar, EveryScreenCountsTheCoinsAndOpensTheShop) {
    startOn("iphone5");
    // The journeys build on each other: the first stays on the menu, the second opens the options,
    // and the third goes back from there before it opens a level.
    const Callback journeys[] = {[] {}, [&] { openOptions(); }, [&] { back(), openLevel(); }};
    for (const Callback& journey : journeys) {
        journey();
        SCOPED_TRACE(scene());
        EXPECT_EQ(counter(), std::to_string(profile().credits()));
        profile().addCredits(9000);
        // Read without advancing time, so the counter has to follow the profile at once.
        EXPECT_EQ(counter(), std::to_string(profile().credits()));

        const std::string screen = scene();
        tapNamed("coins_text");
        advance(1s);
        EXPECT_FALSE(app().kit().currentPopUp.empty());
        // The first press closes only the shop popup; the screen below must stay.
        back();
        EXPECT_TRUE(app().kit().currentPopUp.empty());
        EXPECT_EQ(scene(), screen);
    }
}

TEST_F(TopBar, OnAppleBuildsTheBackKeyLeadsHomeWithoutAskingAndStopsThere) {
    startOn("iphone");
    openOptions();
    back();
    EXPECT_EQ(scene(), scene_names::menu);

    openLevel();
    back();
    EXPECT_EQ(scene(), scene_names::menu);

    back();
    EXPECT_FALSE(asksToLeave());
    EXPECT_FALSE(exitRequested());
}

TEST_F(TopBar, OnAndroidBuildsTheBackKeyAsksBeforeLeavingALevelOrTheApp) {
    for (const char* device : {"android", "amazon"}) {
        SCOPED_TRACE(device);
        startOn(device);
        openOptions();
        back();
        EXPECT_EQ(scene(), scene_names::menu);
        EXPECT_FALSE(asksToLeave());

        openLevel();
        // On these builds the level stays open behind the question until it is answered with yes.
        back();
        EXPECT_EQ(scene(), scene_names::game);
        answer("btn_yes");
        awaitScene(scene_names::menu);
        EXPECT_FALSE(exitRequested());

        back();
        answer("btn_yes");
        EXPECT_TRUE(exitRequested());
    }
}

TEST_F(TopBar, TheExitQuestionShieldsTheScreenAndItsFirstAnswerHolds) {
    startOn("android-tall");
    const Callback refusals[] = {[&] { tapNamed("btn_no"); }, [&] { tapNamed("btn_close"); },
                                 [&] { pressBack(); }, [&] { tapNamed("btn_no"); }};
    for (const Callback& refuse : refusals) {
        back();
        // A tap on a button below the question must not reach it, or the scene would change to the
        // options.
        tapNamed("btn_options");
        ASSERT_TRUE(asksToLeave());
        refuse();
        // Yes comes after the refusal, while the question is going away, and must no longer count.
        answer("btn_yes");
        EXPECT_FALSE(asksToLeave());
        EXPECT_FALSE(exitRequested());
        EXPECT_EQ(scene(), scene_names::menu);
    }

    // The reverse order: once yes is given, the back key cannot withdraw it.
    back();
    tapNamed("btn_yes");
    back();
    EXPECT_TRUE(exitRequested());
}

TEST_F(TopBar, TheBackKeyAsksNothingOverAWin) {
    startOn("android");
    openLevel();
    app().gameState().win();
    advance(1s);
    back();
    EXPECT_FALSE(asksToLeave());
}

TEST_F(TopBar, TheBackArrowActsOnceAndHasRoomAroundItOnAppleBuildsOnly) {
    settings().debug = true;  // For the log.
    const auto timesGoneBack = [&] {
        return std::ranges::count_if(consoleLines(), [](const std::string& line) {
            return line.find("Back button") != std::string::npos;
        });
    };
    for (const auto& [device, roomy] : {std::pair{"iphone", true}, {"android", false}}) {
        SCOPED_TRACE(device);
        startOn(device);
        openOptions();
        // The log may already hold such lines from earlier steps, so only the increase counts.
        const auto before = timesGoneBack();
        tapNamed("btn_back");
        awaitScene(scene_names::menu);
        EXPECT_EQ(timesGoneBack(), before + 1);

        openOptions();
        // A tap 28 to the right of the centre hits the arrow on the roomy build and misses it on
        // the other, where the options stay open.
        tap(findNamed("btn_back").bounds().centre() + Point{28, 0});
        EXPECT_EQ(scene(), roomy ? scene_names::menu : scene_names::options);
    }
}

}  // namespace
}  // namespace game
