#include "desktop/stand_ins/stand_in_store.hpp"
#include "game/foundation/settings.hpp"
#include "level_fixture.hpp"

namespace game {
namespace {

class Joker : public Level {};

TEST_F(Joker, RevealReplacesAWrongLetterForItsExactPrice) {
    play({"Tam Zel"}, 60);
    // T is right and M is wrong in second place, so the reveal swaps M for A and leaves T alone.
    spell("TM");
    useJoker("reveal_btn");
    EXPECT_EQ(rackText(), "TA____");
    EXPECT_EQ(profile().credits(), 0);
    EXPECT_EQ(eventCount("joker:reveal:category1:1"), 1);
    EXPECT_TRUE(enabled("reveal_btn"));

    tap(slot(2));
    advance(300ms);
    EXPECT_EQ(rackText(), "TA____") << "a revealed letter stays";
}

TEST_F(Joker, RevealingTheLastLetterWins) {
    play({"Ab", "Next"}, 120);
    useJoker("reveal_btn");
    useJoker("reveal_btn");
    continueToNextLevel();
    // Two reveals at 60 use up the 120 coins, and the win adds 3.
    EXPECT_EQ(profile().credits(), 3);
    EXPECT_TRUE(enabled("reveal_btn"));
}

TEST_F(Joker, RemoveServesTwiceOnceOrNeverByTheAnswersLength) {
    play({"Tam Zelo", "Abcde Fghij", "Abcde Fghijk"}, 1000);
    using TilesLeft = std::vector<std::size_t>;
    // Seven letters allow two uses, down to 9 tiles and then to the answer's own 7. Ten letters
    // allow one, down to 11, and eleven letters none.
    for (const TilesLeft& expected : {TilesLeft{9, 7}, TilesLeft{11}, TilesLeft{}}) {
        if (won()) continueToNextLevel();
        TilesLeft left;
        // The limit of three ends the loop even if the button never became disabled.
        while (enabled("remove_btn") && left.size() < 3) {
            useJoker("remove_btn");
            left.push_back(boardTiles().size());
        }
        EXPECT_EQ(left, expected);
        solve();
    }
    EXPECT_EQ(profile().credits(), 1000 - 3 * 90 + 3 * 3);
    EXPECT_EQ(eventCount("joker:delete:category1:1"), 2);
}

TEST_F(Joker, LongerExcerptPlaysThirtySecondsAndLastsTheLevel) {
    play({"Tam Zel", "Next"}, 80);
    useJoker("duration_button");
    EXPECT_EQ(profile().credits(), 0);
    // The excerpt is about to restart after the joker, and a tap in that gap must neither start it
    // early nor call it off.
    tap(recordCentre());
    EXPECT_EQ(heardSecond(), silence);
    advance(1600ms);
    EXPECT_EQ(heardSecond(), 0);
    advance(29s);
    EXPECT_EQ(heardSecond(), 29);
    advance(2s);
    EXPECT_EQ(heardSecond(), silence);

    // The app starts afresh in the same level, so the purchase must have been kept with the
    // progress.
    start();
    openPlaylist(playlist);
    EXPECT_FALSE(enabled("duration_button"));
    solve();
    continueToNextLevel();
    EXPECT_TRUE(enabled("duration_button"));
}

TEST_F(Joker, DecliningOrBeingShortOfCoinsCostsNothing) {
    // One coin short of the cheapest joker, so all three are out of reach.
    play({"Tam Zel"}, 59);
    for (const char* button : {"reveal_btn", "remove_btn", "duration_button"}) {
        SCOPED_TRACE(button);
        tapNamed(button);
        advance(300ms);
        pressBack();
        advance(500ms);

        useJoker(button);
        EXPECT_TRUE(shows(app().kit().words.getText("enough_credits")));
        // The first press closes the notice and leads to the coin shop; the second closes the
        // shop.
        pressBack();
        advance(1s);
        EXPECT_TRUE(app().kit().currentPopUp.holds(app().shop().inappPopup()));
        pressBack();
        advance(1s);
        EXPECT_TRUE(enabled(button));
    }
    EXPECT_EQ(profile().credits(), 59);
    EXPECT_EQ(boardTiles().size(), 12);
    EXPECT_FALSE(progress().longerPreview);
}

TEST_F(Joker, NoneServesOnceTheAnswerIsRight) {
    play({"Ab", "Next"}, 100);
    spell("A");
    // The last letter makes the answer right. No time passes before the next taps, so they fall
    // between the right answer and the win popup.
    tap(boardTile("B"));
    tapNamed("reveal_btn");
    tap(slot(1));
    continueToNextLevel();
    EXPECT_FALSE(showsNamed("btn_use_joker"));
    EXPECT_TRUE(enabled("reveal_btn"));
    EXPECT_EQ(profile().credits(), 103);
    EXPECT_EQ(progress().level, 2);
}

TEST_F(Joker, SkipWinsOnlyWhenItIsPaid) {
    play({"Tam Zel", "Next"});
    spell("LE");
    tapNamed("next_button");
    answerAlert("Cancel");
    advance(1s);
    machine().store().script().answer = Transaction::State::Failed;
    tapNamed("next_button");
    advance(1s);
    answerAlert(systemTexts().front());
    EXPECT_EQ(rackText(), "LE____");

    // Without a scripted result the store asks the player again.
    machine().store().script().answer.reset();
    tapNamed("next_button");
    answerAlert("Buy");
    advance(1s);
    EXPECT_TRUE(won());
    EXPECT_THAT(machine().store().requested(), ElementsAre("nextlev", "nextlev", "nextlev"));
    EXPECT_EQ(eventCount("joker:next:category1:1"), 1);
    EXPECT_EQ(profile().credits(), 3);
}

class LateSkip : public Joker {
protected:
    void SetUp() override {
        play({"Ab", "Second", "Third"}, 100);
        // The purchase is confirmed but the store reports nothing, so the skip stays pending when
        // each test begins.
        machine().store().script().silent = true;
        tapNamed("next_button");
        answerAlert("Buy");
        advance(1s);
    }

    void arrive() {
        machine().store().script().silent = false;
        machine().store().report("nextlev", Transaction::State::Purchased);
    }
};

TEST_F(LateSkip, IsKeptForTheNextPressWhenItsSongHasGone) {
    solve();
    continueToNextLevel();
    arrive();
    advance(2s);
    // The skip was bought for the first song, so the second must not be solved by its arrival.
    EXPECT_EQ(rackText(), "______");

    tapNamed("next_button");
    advance(1s);
    EXPECT_TRUE(won());
    // The press used the skip already paid for and sent no second request to the store.
    EXPECT_EQ(machine().store().requested().size(), 1);
}

TEST_F(LateSkip, WinsUnderAJokerThatIsThenNotCharged) {
    tapNamed("duration_button");
    advance(300ms);
    arrive();
    // The win arrived while the question was open, so this yes must not take the 80 coins: 100
    // plus 3 for the win remain.
    tapNamed("btn_use_joker");
    continueToNextLevel();
    EXPECT_EQ(profile().credits(), 103);
    EXPECT_FALSE(progress().longerPreview);
    EXPECT_TRUE(enabled("duration_button"));
}

TEST_F(Joker, ButtonsAreNudgedAndADebugBuildSkipsForFree) {
    settings().debug = true;
    play({"Tam Zel"});
    EXPECT_TRUE(shows("TAM ZEL"));
    // Waits for the nudge by watching for a button that is no longer upright.
    EXPECT_TRUE(advanceUntil([this] { return findNamed("remove_btn").rotation() != 0; }, 6s));
    tapNamed("next_button");
    advance(1s);
    EXPECT_TRUE(won());
    EXPECT_THAT(machine().store().requested(), IsEmpty());
}

}  // namespace
}  // namespace game
