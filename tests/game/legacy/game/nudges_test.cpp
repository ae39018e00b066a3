/*
 * Checks what the game screen does unasked: the wobble of the joker buttons after idle time, and
 * an offer that appears once the level and the time spent allow it. SetUp() enters the screen, so
 * the clock is already running when a test begins. The wobble is sampled frame by frame, while the
 * offer is followed through alerts and analytics events.
 */
#include <cmath>

#include "game/legacy/game/spelling.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::IsEmpty;

class EarlierNudges : public Spelling {
protected:
    void SetUp() override {
        skipTutorial();
        enterGame();
    }

    /// The reveal button's tilt in each frame of that time in which it is not upright.
    std::vector<double> tiltsDuring(Millis time) {
        const Object reveal = findNamed("revealButton");
        const Object remove = findNamed("giftButton");
        std::vector<double> tilts;
        for (Millis passed{}; passed < time; passed += frameTime) {
            nextFrame();
            // Both buttons have to tilt together, in upright frames too, although only the tilted
            // ones are collected.
            EXPECT_EQ(remove.rotation(), reveal.rotation());
            if (reveal.rotation() != 0) tilts.push_back(reveal.rotation());
        }
        return tilts;
    }

    const desktop::AnalyticsEvent* event(std::string_view id) {
        const auto found = std::ranges::find(analyticsEvents(), id, &desktop::AnalyticsEvent::id);
        // Points into the recorded events, and is null when no event has that id.
        return found == analyticsEvents().end() ? nullptr : &*found;
    }
};

TEST_F(EarlierNudges, TheJokersWobbleAfterSevenIdleSecondsUnlessThePlayerHasPremium) {
    EXPECT_THAT(tiltsDuring(5s), IsEmpty());
    spell("O");
    // More than 11 s have passed since entering, so the tapped tile must have restarted the count
    // of seven seconds.
    EXPECT_THAT(tiltsDuring(6500ms), IsEmpty());

    std::vector<double> wobble;
    // One swing to each side gives six tilted frames; upright frames between them are left out by
    // tiltsDuring().
    for (int round = 0; round < 6; ++round) wobble.insert(wobble.end(), {-12, -24, -12, 12, 24, 12});
    EXPECT_EQ(tiltsDuring(2s), wobble);
    EXPECT_EQ(tiltsDuring(7s), wobble);

    saved().IsPremiumEnabled = true;
    EXPECT_THAT(tiltsDuring(15s), IsEmpty());
}

TEST_F(EarlierNudges, TheOfferWaitsForLevelTwentyAndAFreeSlotAndComesOnce) {
    saved().level[1] = 19;
    advance(61s);
    EXPECT_THAT(systemTexts(), IsEmpty());

    kit().cAlert.pop("In the way");
    saved().level[1] = 20;
    // The minute is long over and the level is high enough, so only the open alert holds the offer
    // back.
    advance(1s);
    EXPECT_THAT(systemTexts(), IsEmpty());

    tapText("OK");
    advance(1s);
    answerAlert("No, thanks");
    advance(70s);
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_EQ(event("offer75:accepted"), nullptr);
    ASSERT_NE(event("offer75:declined"), nullptr);
    EXPECT_EQ(event("offer75:declined")->fields["value"].integer(), 20);
}

TEST_F(EarlierNudges, AcceptingTheOfferAfterAMinuteBuysThePack) {
    kit().profile.endTutorial();  // The store credits nothing during the current tutorial.
    saved().level[1] = 20;
    advance(59s);
    EXPECT_THAT(systemTexts(), IsEmpty());
    advance(2s);
    // Read once the offer is up, so that the difference below is the pack alone.
    const int coins = kit().profile.credits();

    answerAlert("Yes, please");
    advance(1s);
    // The store asks for its own confirmation after the offer has been accepted.
    answerAlert("Buy");
    advance(1s);
    EXPECT_THAT(analyticsIds(), Contains("offer75:accepted"));
    EXPECT_EQ(kit().profile.credits(), coins + 10000);
}

}  // namespace
}  // namespace game::legacy
