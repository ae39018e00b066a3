/*
 * Plays, pauses and scratches the record of the earlier game screen and tells from the pitch heard
 * which second of the excerpt is sounding. Each test begins with the excerpt just started.
 * Listening itself takes 150 ms of the excerpt while it plays, so the waits are chosen to land
 * well inside a second. Later tests cover the paid longer excerpt and a file that cannot be
 * played.
 */
#include "game/legacy/playback/listening.hpp"

namespace game::legacy {
namespace {

using testing::Contains;

class EarlierRecordPlayer : public Listening {
protected:
    /// Across the top of the record, where rightwards is clockwise.
    Point groove(double x) { return record() + Point{x, -50}; }

    // The first play is the one already running. Eleven seconds cover the ten of the excerpt and
    // the tonearm's swing, and the next tap after this begins the third play.
    void hearOutTwice() {
        awaitPhase(Phase::AtRest, 11s);
        tap(record());
        advance(swing);
        awaitPhase(Phase::AtRest, 11s);
    }
};

TEST_F(EarlierRecordPlayer, PlaysTenSecondsAndComesToRest) {
    EXPECT_EQ(secondHeard(), 0);
    EXPECT_EQ(findNamed("diamant_bras").rotation(), 25);
    EXPECT_FALSE(showsNamed("play_btn"));

    // With the 150 ms of the first listening this comes to 9.35 s. The next listening and wait
    // bring it to 10.6 s, past the end.
    advance(9200ms);
    EXPECT_EQ(secondHeard(), 9);
    EXPECT_TRUE(showsNamed("gauge"));

    advance(1100ms);
    EXPECT_EQ(secondHeard(), silence);
    EXPECT_EQ(findNamed("diamant_bras").rotation(), 0);
    EXPECT_EQ(findNamed("vinyl_middle").rotation(), 0);
    EXPECT_TRUE(showsNamed("play_btn"));
    EXPECT_FALSE(showsNamed("gauge"));
    EXPECT_EQ(saved().NbPlay[1], 1);
}

TEST_F(EarlierRecordPlayer, ATapOnTheRecordOrTheTonearmPausesAndResumesInPlace) {
    int second = 0;
    for (const char* part : {"vinyl_disc", "diamant_bras"}) {
        SCOPED_TRACE(part);
        advance(2s);
        second += 2;
        tapNamed(part);
        tapNamed(part);  // Too early: the tonearm is moving.
        EXPECT_EQ(secondHeard(), silence);
        // Longer than the whole excerpt, so a pause that kept counting time would lose its place.
        advance(20s);
        EXPECT_TRUE(showsNamed("play_btn"));

        tapNamed(part);
        awaitPhase(Phase::Playing);
        EXPECT_EQ(secondHeard(), second);
    }
    // Two rounds of 2 s, each with 150 ms of listening, make about 4.3 s; 5 s more lead into
    // second 9, and the last wait passes 10 s.
    advance(5s);
    EXPECT_EQ(secondHeard(), 9);
    advance(700ms);
    EXPECT_EQ(secondHeard(), silence);
}

TEST_F(EarlierRecordPlayer, ScratchingSoundsWhileTheFingerMovesAndSeeks) {
    advance(400ms);
    press(groove(-50));
    EXPECT_EQ(secondHeard(), silence);
    const double angle = findNamed("vinyl_middle").rotation();

    machine().audio().startRecording();
    slide(groove(50), 300ms);
    EXPECT_GT(support::loudness(machine().audio().takeMixed()), 0.01);
    EXPECT_NEAR(findNamed("vinyl_middle").rotation() - angle, 110, 0.01);
    // The tolerance is a little more than one step of 1/20, so the timer may be one step off.
    EXPECT_NEAR(saved().SCRATCH_TIMER, 18.0 / 20, 0.06);

    // The finger is still down but no longer moving, so the scratching sound has to have ended.
    advance(150ms);
    EXPECT_EQ(secondHeard(), silence);
    release();
    EXPECT_EQ(secondHeard(), 2);
}

TEST_F(EarlierRecordPlayer, ScratchingStopsAtBothEnds) {
    advance(1200ms);
    // The scratch would reach back beyond the start from 1.2 s, so it stops at 0.
    drag(groove(50), groove(-50));
    EXPECT_EQ(secondHeard(), 0);

    advance(8500ms);
    drag(groove(-50), groove(50));
    awaitPhase(Phase::AtRest);
    // Reaching the end by scratching counts as one play, like playing to the end.
    EXPECT_EQ(saved().NbPlay[1], 1);
}

TEST_F(EarlierRecordPlayer, AFingerThatFliesOffTheRecordLetsTheExcerptGoOn) {
    advance(1200ms);
    press(groove(0));
    // A single frame takes the finger from the record to a far corner, so the excerpt must go on
    // before the finger is lifted.
    slide({10, display().height() - 150}, frameTime);
    EXPECT_EQ(secondHeard(), 1);
    release();
    EXPECT_EQ(secondHeard(), 1);
}

TEST_F(EarlierRecordPlayer, ScratchingAPausedRecordSeeksWithoutPlaying) {
    advance(400ms);
    tap(record());
    advance(swing);
    drag(groove(-50), groove(50));
    EXPECT_EQ(secondHeard(), silence);

    tap(record());
    awaitPhase(Phase::Playing);
    EXPECT_EQ(secondHeard(), 2);
}

TEST_F(EarlierRecordPlayer, TheThirdPlayOffersTheLongerExcerptOnce) {
    hearOutTwice();
    tap(record());
    advance(swing);
    EXPECT_TRUE(shows("Hear 30\u00a0seconds of the song for 80\u00a0coins?"));
    EXPECT_EQ(secondHeard(), silence);

    tapNamed("btn_close");
    advance(swing);
    EXPECT_EQ(secondHeard(), 0);

    // The fourth play starts at once: the offer, once declined, does not return.
    awaitPhase(Phase::AtRest, 11s);
    tap(record());
    advance(swing);
    EXPECT_EQ(secondHeard(), 0);
}

TEST_F(EarlierRecordPlayer, TheOfferIsNotMadeToAPlayerWithTooFewCoins) {
    // Less than the 80 coins of the offer, so the third play starts as an ordinary one.
    saved().credits = 59;
    hearOutTwice();
    tap(record());
    advance(swing);
    EXPECT_EQ(secondHeard(), 0);
}

TEST_F(EarlierRecordPlayer, TheLongerExcerptLastsForTheRestOfTheLevel) {
    const int coins = saved().credits;
    hearOutTwice();
    tap(record());
    advance(swing);
    tapNamed("use_duration");
    EXPECT_EQ(saved().credits, coins - 80);

    for (int play = 0; play < 2; ++play) {
        awaitPhase(Phase::Playing);
        // Second 29 proves the longer excerpt. The track lasts 32 s, so coming to rest within the
        // next second is due to the limit of 30 s and not to the end of the file.
        advance(29100ms);
        EXPECT_EQ(secondHeard(), 29);
        awaitPhase(Phase::AtRest);
        tap(record());
    }
}

TEST_F(EarlierRecordPlayer, MovesToAnotherChannelWhenItsOwnIsTaken) {
    awaitPhase(Phase::AtRest, 11s);
    // Looped to keep the channel taken, and at volume 0 so that only the excerpt's pitch is
    // measured.
    audio().play(kit().sounds.scratch, {.channel = player().currentChannel(), .volume = 0, .loop = true});
    tap(record());
    advance(swing);
    EXPECT_EQ(secondHeard(), 0);
}

TEST_F(EarlierRecordPlayer, ABrokenExcerptIsFetchedAgainAndCanThenBePlayed) {
    awaitPhase(Phase::AtRest, 11s);
    writeDocument(excerptFile(), "not a sound");
    tap(record());
    advance(swing);
    awaitPhase(Phase::AtRest, 11s);
    // An open popup would take the next tap in place of the record.
    ASSERT_TRUE(kit().currentPopUp.empty());

    tap(record());
    advance(1s);
    // Only loudness is checked, as the fetched file is no longer the track whose pitch tells the
    // second.
    EXPECT_GT(support::loudness(hear()), 0.001);
}

TEST_F(EarlierRecordPlayer, ABrokenExcerptIsReportedWhenOffline) {
    awaitPhase(Phase::AtRest, 11s);
    removeDocument(excerptFile());
    earlier().connection.isReachable = false;
    tap(record());
    advance(1s);
    EXPECT_THAT(systemTexts(), Contains(text("internet_failure")));
}

}  // namespace
}  // namespace game::legacy
