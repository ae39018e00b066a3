/*
 * Follows the song excerpt of a level through playing, pausing, scratching, winning and leaving.
 * The cases compare the second of music being heard with the tonearm, the gauge and the play
 * button, which have to agree. Most start from the third second of play, so expected positions
 * follow from the time advanced. Starting takes about a second while the tonearm swings on, and
 * several cases act within that gap.
 */
#include <cmath>

#include "level_fixture.hpp"

namespace game {
namespace {

class Excerpt : public Level {
protected:
    /// Each test begins early in the excerpt's third second.
    void SetUp() override {
        play({"Ab", "Cd"});
        ASSERT_TRUE(advanceUntil([this] { return heardSecond() == 2; }, 1s));
    }

    /// On the record's right-hand side, where downwards is clockwise.
    Point groove(double down) { return recordCentre() + Point{55, down}; }

    /// Each unit is 20 ms of music. The finger rests afterwards, and the scratch sounds die away.
    void scratch(double distance) {
        // The stroke is centred on the height of the record's middle. A positive distance runs
        // downwards, which is clockwise and forwards in the music.
        drag(groove(-distance / 2), groove(distance / 2));
        advance(300ms);
    }

    bool showsPlayButton() { return findNamed("vinyl_play_btn").alpha() == 1; }

    void expectRestThenAFreshStart() {
        EXPECT_EQ(heardSecond(), silence);
        EXPECT_EQ(tonearm(), 0);
        EXPECT_TRUE(showsPlayButton());
        EXPECT_FALSE(showsNamed("gauge"));
        // The tap starts the tonearm moving, and the music follows about a second later from
        // second 0, not from where it ended.
        tap(recordCentre());
        advance(1100ms);
        EXPECT_EQ(heardSecond(), 0);
    }
};

TEST_F(Excerpt, EndsAfterTenSecondsAndPlaysAgainAtATap) {
    advance(7s);
    EXPECT_EQ(heardSecond(), 9);
    advance(2s);
    expectRestThenAFreshStart();
}

TEST_F(Excerpt, TheGaugeFillsClockwiseAroundTheRecord) {
    // The middles of the four quarters, on the ring just outside the record.
    const double offset = (findNamed("vinyl_disc").width() / 2 + 3) * std::sqrt(0.5);
    const auto filledQuarters = [&] {
        std::string filled;
        // Clockwise from the top right, as y grows downwards.
        for (const Point way : {Point{1, -1}, Point{1, 1}, Point{-1, 1}, Point{-1, -1}}) {
            const Color color = colorAt(recordCentre() + Point{way.x * offset, way.y * offset});
            filled += color.r - color.b > 0.6 ? "#" : ".";
        }
        return filled;
    };
    // The samples fall near 2, 4.4, 6.8 and 9.2 seconds of the ten. The quarters' middles are
    // passed at 1.25, 3.75, 6.25 and 8.75, so each sample finds one more filled.
    for (const char* expected : {"#...", "##..", "###.", "####"}) {
        EXPECT_EQ(filledQuarters(), expected);
        advance(2400ms);
    }
}

TEST_F(Excerpt, PausesAndResumesInPlaceOnEveryLevel) {
    for (int level = 1; level <= 2; ++level) {
        ASSERT_TRUE(advanceUntil([this] { return heardSecond() == 2; }, 1s));
        tap(recordCentre());
        advance(500ms);
        tap(recordCentre());
        // Far longer than the excerpt, so a pause that had not held would have run to the end and
        // lost its place.
        advance(20s);
        EXPECT_EQ(heardSecond(), silence) << "a tap while the tonearm moves is ignored";
        EXPECT_TRUE(showsPlayButton() && showsNamed("gauge"));

        tap(recordCentre());
        advance(1100ms);
        EXPECT_EQ(heardSecond(), 2);
        EXPECT_EQ(tonearm(), 30);
        solve();
        if (level == 1) continueToNextLevel();
    }
}

TEST_F(Excerpt, ATapWhileTheTonearmFirstSwingsOnLeavesTheRecordWorking) {
    solve();
    tapNamed("btn_continue");
    // The tonearm is still swinging on here, so the tap must neither stop the start that is due
    // nor upset later taps.
    advance(900ms);
    tap(recordCentre());
    advance(1s);
    EXPECT_EQ(heardSecond(), 0);
    tap(recordCentre());
    advance(100ms);
    EXPECT_EQ(heardSecond(), silence);
}

TEST_F(Excerpt, AVideoWhileTheTonearmFirstSwingsOnStillGivesAwayASongThatCannotPlay) {
    profile().soundEnabled = false;
    solve();
    tapNamed("btn_continue");
    // The tonearm starts to swing on as the next rack is laid out.
    ASSERT_TRUE(advanceUntil([this] { return !rackText().empty(); }, 2s));
    // With every channel taken, the next excerpt opens but does not play.
    const Sound busy = audio().loadSound("audio/coin.wav");
    // The sounds loop so that none frees its channel; the loop ends when no channel is left.
    while (audio().play(busy, {.loop = true}) != noChannel) {
    }
    app().shop().giftPopup().appear(owner(), [] {});
    advance(300ms);
    tapText(fmt::format("+{}", app().kit().config.videoPrice));
    advance(1s);
    EXPECT_TRUE(shows(app().kit().words.getText("pb_sample_song")));
}

TEST_F(Excerpt, ScratchingSeeksBothWaysAndSilencesTheSongMeanwhile) {
    press(groove(0));
    advance(3s);
    EXPECT_EQ(heardSecond(), silence);
    release();
    advance(300ms);
    EXPECT_EQ(heardSecond(), 2);

    int scratchSounds = 0;
    machine().audio().played.connect(owner(), [&](const FileRef& file, const PlayOptions&) {
        if (file.name == "audio/scratch.wav") ++scratchSounds;
    });
    // 110 units are 2.2 seconds forwards, which with the play around the stroke leads from second
    // 2 to second 5.
    scratch(110);
    EXPECT_EQ(heardSecond(), 5);
    EXPECT_EQ(scratchSounds, 2);
    // Each stroke goes back 2.4 seconds, 7.2 in all. That is more than has been played, so the
    // position stops at the start.
    for (int i = 0; i < 3; ++i) scratch(-120);
    EXPECT_EQ(heardSecond(), 0);

    advance(9s);
    EXPECT_EQ(heardSecond(), 9);
    advance(2s);
    expectRestThenAFreshStart();
}

TEST_F(Excerpt, AFingerThatLeavesTheRecordInOneMoveEndsTheScratch) {
    press(groove(0));
    // The finger is still down, but one step takes it far off the record, with no point on the
    // way.
    slide(groove(300), frameTime);
    advance(100ms);
    EXPECT_EQ(heardSecond(), 2);
}

TEST_F(Excerpt, AScratchReleasedPastTheEndEndsIt) {
    advance(7s);
    press(groove(-30));
    // The finger is lifted 60 units further down with no move in between. That is 1.2 seconds,
    // enough to pass the end from second 9.
    display().touch(Touch::Phase::Ended, groove(30));
    advance(1300ms);
    expectRestThenAFreshStart();
}

TEST_F(Excerpt, PlaysOnUnderTheWinPopupUntilContinue) {
    profile().soundEnabled = false;
    solve();
    EXPECT_GE(heardSecond(), 3);
    tapNamed("btn_continue");
    advance(100ms);
    EXPECT_EQ(heardSecond(), silence);
}

TEST_F(Excerpt, AWinWhileItIsAboutToResumePlaysItOnceFromTheStart) {
    profile().soundEnabled = false;
    tap(recordCentre());
    advance(1100ms);
    spell("A");
    // This tap makes a resume due, and the win comes before it happens. Only the popup's own start
    // may remain, hence second 1 after 1.2 seconds.
    tap(recordCentre());
    spell("B");
    advance(1200ms);
    EXPECT_EQ(heardSecond(), 1);
    advance(15s);
    EXPECT_EQ(heardSecond(), 16) << "the popup plays the whole file";
    tapNamed("btn_continue");
    advance(100ms);
    EXPECT_EQ(heardSecond(), silence);
}

TEST_F(Excerpt, LeavingTheScreenCallsOffAStartThatIsDue) {
    profile().addCredits(80);
    // The joker restarts the excerpt after a delay, and the scene changes before that start is
    // reached.
    useJoker("duration_button");
    app().kit().utils.switchScene("menu");
    advance(4s);
    EXPECT_EQ(heardSecond(), silence);
}

TEST_F(Excerpt, ARewardedVideoPausesItForGood) {
    app().shop().giftPopup().appear(owner(), [] {});
    advance(1s);
    tapText(fmt::format("+{}", app().kit().config.videoPrice));
    advance(300ms);
    EXPECT_EQ(heardSecond(), silence);
    // Long enough for the video to finish, after which the excerpt must not come back by itself.
    advance(6s);
    EXPECT_EQ(profile().credits(), 20);
    EXPECT_EQ(heardSecond(), silence);
}

}  // namespace
}  // namespace game
