/*
 * Checks how a measured speed is classed and what the network check then does with it. A result
 * reaches the check either through a real start() against the scripted service or straight through
 * its listener. The outcome shows in the alert, the reachable flag and the saved files. Which
 * screen is current decides whether the player is told, so tests set the scene name before
 * reporting.
 */
#include <cmath>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/legacy/content/speed_test.hpp"
#include "game/legacy/earlier_screens_test.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(SpeedTest, ClassesTheSpeed) {
    // In half a second 512000 bytes make 1,024,000 a second, or 8,192,000 bits; divided by
    // 1,048,576 that is 7.8125.
    EXPECT_DOUBLE_EQ(speedOf(512000, 500ms), 7.8125);
    // A download measured at zero time must not end in a division that gives infinity.
    EXPECT_TRUE(std::isfinite(speedOf(512000, 0ms)));
    // Each lower bound belongs to its class: 0.375 is still 3G, and 0.374 is already EDGE.
    const std::pair<double, std::string_view> classes[]{{15, "Wifi"},    {1, "DSL"},      {0.375, "3G"},
                                                        {0.374, "EDGE"}, {0.025, "GPRS"}, {0.024, "Offline"}};
    for (const auto& [speed, name] : classes) EXPECT_EQ(SpeedResult{.speed = speed}.connectionType(), name);
}

struct EarlierNetworkCheck : EarlierScreensTest {
    void check() {
        // Long enough for a check that gets no reply to count as failed before the next one
        // starts.
        earlier().networkCheck.start();
        advance(1100ms);
    }
    void report(SpeedResult result) {
        earlier().networkCheck.ListenerSpeedTest(result);
        advance(200ms);
    }
};

TEST_F(EarlierNetworkCheck, TheFourthFailureIsToldOnceAndThenThePanelWaits) {
    services().script("/speed-tests/", {.hang = true});
    for (int failure = 1; failure < 4; ++failure) check();
    EXPECT_THAT(systemTexts(), IsEmpty());

    check();
    // A fifth failure while the alert is up must not queue another: one answer leaves no alert
    // behind.
    check();
    EXPECT_THAT(systemTexts(), Contains(text("internet_failure")));
    answerAlert("Ok");
    advance(200ms);
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_TRUE(earlier().loadingPopup.isOpen());
}

TEST_F(EarlierNetworkCheck, ASlowNetworkIsToldAtOnceButNeverDuringALevel) {
    earlier().session.currentSceneName = ScreenTag::Game;
    report({.speed = 0.374});
    EXPECT_THAT(systemTexts(), IsEmpty());

    earlier().session.currentSceneName = ScreenTag::Menu;
    report({.speed = 0.374});
    EXPECT_THAT(systemTexts(), Contains(text("internet_failure")));
    EXPECT_FALSE(earlier().connection.isReachable);

    // 0.375 is the slowest speed that counts as reachable, and reaching it also brings in the
    // catalogue file.
    report({.speed = 0.375});
    EXPECT_TRUE(earlier().connection.isReachable);
    EXPECT_FALSE(readJson("qcat").isNull());
}

TEST_F(EarlierNetworkCheck, ASlowNetworkIsToldOnceUntilItIsFoundFastAgain) {
    std::vector<bool> told;
    for (const double speed : {0.1, 0.1, 0.375, 0.1}) {
        report({.speed = speed});
        told.push_back(!systemTexts().empty());
        // Answering clears the alert, so the next round sees only what its own report caused.
        if (told.back()) answerAlert("Ok");
    }
    // The second 0.1 stays silent because the player already knows. The 0.375 resets that, so the
    // last 0.1 is told again.
    EXPECT_THAT(told, testing::ElementsAre(true, false, false, true));
}

TEST_F(EarlierNetworkCheck, TheAlertAfterAWinSavesTheLevelWithoutCountingItTwice) {
    loadCatalogue();
    earlier().downloader.freeContent(1, 1);
    saved().level[1] = 2;
    earlier().session.currentSceneName = ScreenTag::Win;

    report({.speed = 0.1});
    answerAlert("Ok");
    // The level is stored as text holding a list that begins with playlist 1. It must still read
    // 2, not 3, after the alert's save.
    EXPECT_THAT(*readJson("quiz_profil")["level"].text(), testing::StartsWith("[2,"));
    EXPECT_EQ(readJson("quiz_index1")["fiche"]["101"]["used"], Json(true));
}

}  // namespace
}  // namespace game::legacy
