/*
 * Wins a level of the earlier game and checks the popup that follows: the song it shows, what the
 * win changes in the saved state, and the music until the next level. A win is made by spelling
 * the answer, or by a skip where only the level matters. The fixture's track, whose pitch tells
 * the second, shows when the excerpt gives way to the whole track.
 */
#include "game/legacy/file_names.hpp"
#include "game/legacy/playback/listening.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EarlierWinPopup : public Listening {
protected:
    void win() {
        spell(spelling(saved().currentQ));
        ASSERT_TRUE(advanceUntil([this] { return shows("Well played!"); }, 1s));
        advance(200ms);
    }
};

TEST_F(EarlierWinPopup, ShowsTheSongAndBooksTheWin) {
    // Copied before the win, so that changes the win makes to the entry, such as marking it used,
    // do not touch the values compared below.
    const Fiche song = *earlier().library.currentFiche();
    const int coins = saved().credits;
    // This and the next line set values other than those a new level starts with, so that the win
    // can be seen to reset them.
    saved().NbPlay[1] = 1;
    saved().UppedDuration[1] = true;
    win();

    EXPECT_TRUE(shows(song.title));
    EXPECT_TRUE(shows(song.artist));
    EXPECT_TRUE(shows("Level " + std::to_string(song.id + 1)));
    EXPECT_EQ(Image::from(findNamed("jaquette")).file(), documents::songCover(song.musicId));
    EXPECT_THAT(analyticsIds(), Contains("category:level:win:level" + std::to_string(song.id)));

    EXPECT_EQ(saved().credits, coins + 3);
    EXPECT_EQ(saved().level[1], 3);
    EXPECT_EQ(saved().NbPlay[1], 0);
    EXPECT_FALSE(saved().UppedDuration[1]);
    EXPECT_TRUE(earlier().library.currentFiche()->used);
    EXPECT_FALSE(hasDocument(excerptFile()));

    tapText("Listen to the song");
    EXPECT_THAT(openedUrls(), ElementsAre(song.promotionalLink));
}

TEST_F(EarlierWinPopup, TheExcerptPlaysOutAndThenTheWholeTrackLoopsUntilContinue) {
    const Millis began = scheduler().now();
    // Times count from the start of the excerpt, so however long the spelling took, the listening
    // happens at the same moment.
    const auto secondHeardAt = [&](Millis time) {
        advance(began + time - scheduler().now());
        return secondHeard();
    };
    win();
    tap(record());
    EXPECT_EQ(secondHeardAt(9300ms), 9);
    // The excerpt ends at about 10 s and the track then starts from its beginning: 25.3 - 10 gives
    // second 15. At 44.3 s the track of 32 s has looped once: 44.3 - 10 - 32 gives second 2.
    EXPECT_EQ(secondHeardAt(25300ms), 15);
    EXPECT_EQ(secondHeardAt(44300ms), 2);
    EXPECT_TRUE(showsNamed("sparkle"));

    tapText("Continue");
    EXPECT_EQ(secondHeard(), silence);
    advance(4s);
    EXPECT_FALSE(showsNamed("nextPopup"));
    EXPECT_FALSE(showsNamed("sparkle"));
    EXPECT_EQ(player().phase(), Phase::Playing);
}

TEST_F(EarlierWinPopup, AWinInSilencePlaysTheTrackAndAMissingCoverHasAStandIn) {
    awaitPhase(Phase::AtRest, 11s);
    removeDocument(documents::songCover(*saved().currentId).name);
    win();
    EXPECT_TRUE(showsImage("cover_default.png"));
    // Nothing was playing at the win, so the track starts with it: 200 ms in win() and 12.3 s here
    // lead to second 12.
    advance(12300ms);
    EXPECT_EQ(secondHeard(), 12);
}

TEST_F(EarlierWinPopup, PremiumIsOfferedAtLevelFiveUnlessThePlayerHasIt) {
    const struct {
        int levelWon;
        bool premium;
        // The offer belongs to the level reached: winning level 4 leads to 5 and brings it,
        // winning 5 leads to 6 and does not.
        bool offered;
    } cases[] = {{5, false, false}, {4, true, false}, {4, false, true}};

    for (const auto& [levelWon, premium, offered] : cases) {
        saved().level[1] = levelWon;
        saved().IsPremiumEnabled = premium;
        skipSong();
        tapText("Continue");
        advance(2s);
        EXPECT_EQ(shows("Go Premium"), offered) << levelWon << " " << premium;
        // The next excerpt waits while the offer is up, and starts by itself without one.
        EXPECT_EQ(player().playing(), !offered) << levelWon << " " << premium;
    }
}

}  // namespace
}  // namespace game::legacy
