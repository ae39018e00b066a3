/*
 * Checks what the player's profile keeps, repairs and reports, mostly by writing or reading the
 * quiz_profile document around a start of the game. Documents and settings are prepared before the
 * first call to profile, because that is when the game starts and reads them. kill ends a run
 * abruptly, so whatever is found afterwards had already been saved.
 */
#include <gmock/gmock.h>

#include <climits>

#include "desktop/audio/open_al_audio.hpp"
#include "desktop/host/machine.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct PlayerProfile : support::GameTest {
    // The profile is looked up on each call, so after a kill or restart the tests see the new
    // run's object and not a stale reference.
    Profile& profile() { return app().kit().profile; }
};

TEST_F(PlayerProfile, OnlyAGainThatIsNotSilentRingsButEveryChangeIsToldAndSaved) {
    int told = 0;
    int rings = 0;
    profile().addCreditsCallback(owner(), [&] { ++told; });
    machine().audio().played.connect(owner(), [&](const FileRef& file, const PlayOptions&) {
        rings += static_cast<int>(file.name == "audio/coin.wav");
    });

    profile().addCredits(10);
    profile().addCredits(3, CoinSound::Silent);
    profile().addCredits(0);
    profile().addCredits(-5);

    // Only the gain of 10 rings: 3 is silent, 0 is no gain and -5 is a loss. All four calls are
    // told, and 10 + 3 + 0 - 5 leaves 8.
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(told, 4);
    EXPECT_EQ(readJson("quiz_profile")["credits"].integer(), 8);
}

TEST_F(PlayerProfile, ARestartKeepsProgressAndForgetsWhatBelongsToTheRun) {
    profile().tutorialStep = 5;
    profile().boughtOnce = true;
    profile().premium = true;
    profile().lastCategoryPlayed = "3";
    profile().nextLevel();
    // The fields above are plain assignments; a change of coins saves the whole profile, so this
    // call comes last, just before the kill.
    profile().addCredits(42);
    kill();

    EXPECT_EQ(profile().credits(), 42);
    EXPECT_TRUE(profile().premium);
    EXPECT_EQ(profile().lastCategoryPlayed, "3");
    EXPECT_EQ(profile().tutorialStep, 1);
    EXPECT_TRUE(profile().seenAd);
    EXPECT_FALSE(profile().boughtOnce);
}

TEST_F(PlayerProfile, AValueOfTheWrongTypeCountsAsAbsent) {
    writeDocument("quiz_profile",
                  R"({"credits": "many", "tutorial": 1, "premium": true, "currentLevel": []})");
    EXPECT_EQ(profile().credits(), 0);
    // The number 1 does not pass for true. A readable object with bad fields gives no tutorial and
    // level 1, unlike the new player below, who gets the tutorial and level 0.
    EXPECT_FALSE(profile().tutorial());
    EXPECT_TRUE(profile().premium);
    EXPECT_EQ(profile().currentLevel, 1);
}

TEST_F(PlayerProfile, AFileThatIsNoObjectGivesANewPlayer) {
    writeDocument("quiz_profile", "[720");
    EXPECT_TRUE(profile().tutorial());
    EXPECT_EQ(profile().currentLevel, 0);
}

TEST_F(PlayerProfile, CoinsDoNotOverflow) {
    writeDocument("quiz_profile", R"({"credits": 1e300})");
    profile().addCredits(10000);
    // The stored number is far beyond an int, so it has to be limited on reading, and adding to it
    // must stay at the limit.
    EXPECT_EQ(profile().credits(), INT_MAX);
}

TEST_F(PlayerProfile, ADebugBuildStartsEveryRunWithThreeHundredCoins) {
    settings().debug = true;
    profile().addCredits(-100);
    restart();
    // The 300 replaces the balance instead of being added to it.
    EXPECT_EQ(profile().credits(), 300);
}

TEST_F(PlayerProfile, TheFirstVersionGiftOutlastsAKillAndIsPaidOnce) {
    writeDocument("quiz_index", "{}");
    launch();
    advance(1s);
    profile().save();
    // The run dies with the gift's alert unanswered, so the next launch has to offer it again even
    // though the profile was saved.
    kill();

    launch();
    advance(1s);
    answerAlert("Ok");
    EXPECT_EQ(profile().credits(), 720);
    EXPECT_FALSE(hasDocument("quiz_index"));

    // The same document returns after the gift was paid. It must bring no second alert, and this
    // time it is left in place.
    writeDocument("quiz_index", "{}");
    restart();
    advance(1s);
    EXPECT_THAT(systemTexts(), testing::IsEmpty());
    EXPECT_TRUE(hasDocument("quiz_index"));
}

TEST_F(PlayerProfile, TheSocialProfileGoesToAnalytics) {
    profile().setFbProfile({.id = "77", .gender = "female", .birthday = "02/29/1988"}, 120);
    const Json& fields = analyticsEvents().back().fields;
    EXPECT_EQ(fields["gender"].text(), "F");
    // The birthday is written month first, so the year is its last part.
    EXPECT_EQ(fields["birth_year"].text(), "1988");
    EXPECT_EQ(fields["friend_count"].integer(), 120);
    EXPECT_TRUE(profile().sentFacebookProfile);
}

}  // namespace
}  // namespace game
