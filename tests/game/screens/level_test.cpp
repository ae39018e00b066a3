/*
 * Plays levels through the screen, as a player would, and checks the board, the rack, the coins
 * and the saved progress. Songs, device, locale and earlier progress are set before the game
 * starts; after that a test taps, and moves the clock on by hand so that flying tiles, popups and
 * scene changes can finish or be caught halfway. Several tests quit or kill the game in mid-level,
 * since a level has to come back from what was saved. The second half adds what may come between
 * two levels, adverts and offers, by playing a run of short songs.
 */
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_words.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "level_fixture.hpp"
#include "support/legibility.hpp"

namespace game {
namespace {

// The last two letters are swapped, so the rack is full but wrong. Red shows within 250 ms and has
// faded to the usual dark fill a second later. Six tiles are still on the board then, and tapping
// one must leave the number at six.
TEST_F(Level, AWrongAnswerFlashesRedAndCanBeMended) {
    play({"Tam Zel", "Next"});
    spell("TAMZLE");
    advance(250ms);
    const Text letter = letterIn(1);
    EXPECT_GT(letter.fill().r, 0.5);
    advance(1s);
    EXPECT_NEAR(letter.fill().r, 0.25, 0.01);
    tap(boardTiles().front());
    EXPECT_EQ(boardTiles().size(), 6) << "a full rack takes no more";
    EXPECT_FALSE(won());

    // Slots count from 1, so these hold the swapped L and E. Emptying just the two lets EL
    // complete TAMZEL.
    tap(slot(5));
    tap(slot(6));
    advance(300ms);
    spell("EL");
    advance(1s);
    EXPECT_TRUE(won());
}

// The saved playlists are removed on each pass, or the second locale would carry on after the
// songs solved under the first. Six coins are two wins at three each.
TEST_F(Level, AccentedAndCyrillicAnswersCanBeSolvedUnderAnyLocale) {
    for (const char* locale : {"en_GB", "ru_RU"}) {
        switchOff();
        setup().locale = locale;
        removeDocument("songs/categories_save");
        play({"Frère Éloi", "Калинка", "Next"});
        spell("FRèREÉLOI");
        continueToNextLevel();
        spell("Калинка");
        advance(1s);
        EXPECT_EQ(profile().credits(), 6) << locale;
    }
}

// The jokers are paid from the 150 coins, and what they did must outlive the restart along with
// the letters placed by hand.
TEST_F(Level, ARestartBringsTheBoardBack) {
    play({"Tam Zel"}, 150);
    useJoker("reveal_btn");
    useJoker("remove_btn");
    const std::string board = boardText();
    spell(board.substr(0, 1));
    const std::string rack = rackText();
    // The run ends while a second tile is on its way.
    tap(boardTiles().back());
    quit();

    start();
    openPlaylist(playlist);
    // Both tiles have left the board, the first one placed and the last one caught in flight: a
    // board of eight letters would come back with six. The rack was noted after the first tile, so
    // it is short of one more gap, not two.
    EXPECT_EQ(boardText(), board.substr(1, board.size() - 2));
    EXPECT_EQ(std::ranges::count(rackText(), '_'), std::ranges::count(rack, '_') - 1);
    // Black marks the revealed letter, so exactly one tile may come back with it.
    EXPECT_EQ(
        std::ranges::count_if(allNamed("tile_letter"), [](const Object& text) { return text.fill().r == 0; }),
        1);
    EXPECT_EQ(progress().removesUsed, 1);
    solve();
    EXPECT_TRUE(won());
}

// B is still in flight when the game is killed, so the win has not been seen yet. Three coins on
// return show that it is paid, and paid once.
TEST_F(Level, AnAnswerCompletedJustBeforeAKillIsWonOnReturn) {
    play({"Ab", "Next"});
    spell("A");
    tap(boardTile("B"));
    kill();
    start();
    openPlaylist(playlist);
    advance(1s);
    EXPECT_TRUE(won());
    EXPECT_EQ(profile().credits(), 3);
}

// The reveal takes the whole 60 coins, so a purse of 60 at the end can come only from the refund.
TEST_F(Level, ARefreshThatChangesTheAnswerDealsAFreshBoardAndRefunds) {
    play({"Tam Zel"}, 60);
    useJoker("reveal_btn");
    quit();
    // Sing-along moves to version 2, and its one song is now Bingo. The letter revealed for Tam
    // Zel has no place there: five empty slots must come back.
    services().script("/catalogue/api/get_categories/", {.body = R"({"categories": [
        {"id": "1", "name": "Sing-along", "version": 2, "available_in": "all"},
        {"id": "2", "name": "Classical", "version": 1, "available_in": "all"}]})"});
    services().script("/catalogue/api/get_songs/1/", {.body = songsList({"Bingo"}).dump()});
    skipAhead(25h);
    start();
    EXPECT_TRUE(showsPart("We have restored 60"));
    pressBack();
    advance(1s);

    openPlaylist(playlist);
    EXPECT_EQ(rackText(), "_____");
    EXPECT_EQ(profile().credits(), 60);
    spell("BINGO");
    advance(1s);
    EXPECT_TRUE(won());
}

TEST_F(Level, TheLastSongLeadsHomeToACongratulation) {
    play({"Only"});
    solve();
    tapNamed("btn_continue");
    awaitScene(scene_names::menu);
    EXPECT_EQ(badgeOf(playlist), "completed");
    EXPECT_TRUE(showsPart("You named every song!"));
}

TEST_F(Level, TheWinPopupIgnoresTheBackKeyAndOpensTheSong) {
    startPastTutorial();
    openPlaylist(playlist);
    solve();
    goBack();
    advance(2s);
    EXPECT_EQ(scene(), scene_names::game);
    EXPECT_TRUE(showsImage("cover_101.jpg") && showsNamed("sparkle"));

    tapNamed("spotify_btn");
    EXPECT_THAT(openedUrls(), ElementsAre(testing::HasSubstr("Susanna")));
    EXPECT_EQ(eventCount("listentospotify:Oh! Susanna"), 1);
    resume();
    continueToNextLevel();
    EXPECT_FALSE(showsImage("cover_101.jpg") || showsNamed("sparkle"));
    EXPECT_EQ(rackText(), "___________");
}

// The game is switched off before the device and locale change, so that each pass starts with its
// own. The browser is made to work again at the end, or the next pass would inherit the failure.
TEST_F(Level, WithoutABrowserTheSongsAddressIsLeftToCopyInEveryLanguage) {
    for (const char* locale : {"en_GB", "fr_FR", "de_DE", "ru_RU"}) {
        switchOff();
        setup().device = "iphone";
        setup().locale = locale;
        removeDocument("songs/categories_save");
        startPastTutorial();
        openPlaylist(playlist);
        solve();
        advance(2s);
        setBrowserWorks(false);
        tapNamed("spotify_btn");
        advance(300ms);

        const auto& say = desktop::SheetWords::of(platform().device.language);
        EXPECT_THAT(systemTexts(), testing::Contains(std::string(say.pageNotOpened))) << locale;
        EXPECT_THAT(systemTexts(), testing::Not(testing::Contains(std::string(say.openingInBrowser))));
        EXPECT_TRUE(showsPart("Susanna")) << locale;
        EXPECT_THAT(support::legibilityFaults(*this), testing::IsEmpty()) << locale;
        answerAlert(say.backToGame);
        setBrowserWorks(true);
    }
}

// Three moments in turn refuse the back key: the level's start, a tile in flight and a moving
// tonearm. An Apple device is used because Android would ask first, and staying on the screen
// would then prove nothing.
TEST_F(Level, GoingBackWaitsForTheStartALetterAndTheTonearm) {
    setup().device = "iphone5";
    play({"First", "Second"});
    const auto staysAfterBack = [this] {
        pressBack();
        return scene() == scene_names::game;
    };
    solve();
    tapNamed("btn_continue");
    advance(1700ms);
    EXPECT_TRUE(staysAfterBack());
    advance(300ms);
    tap(boardTile("S"));
    EXPECT_TRUE(staysAfterBack());
    advance(400ms);
    tap(recordCentre());
    EXPECT_TRUE(staysAfterBack());
    advance(1s);
    EXPECT_FALSE(staysAfterBack());

    awaitScene(scene_names::menu);
    openPlaylist(playlist);
    // The S tapped while leaving was refused has been kept.
    EXPECT_EQ(rackText(), "S_____");
}

// The excerpt is overwritten after useSongs and before the start, so the game finds a file that is
// no audio. The player gets the three coins of a win and moves on to a song that works.
TEST_F(Level, ASongThatDoesNotPlayIsGivenAway) {
    useSongs({"Broken", "Next"});
    writeDocument(excerptOf(1), "no sound");
    startPastTutorial();
    openPlaylist(playlist);
    EXPECT_TRUE(shows(app().kit().words.getText("pb_sample_song")));
    pressBack();
    continueToNextLevel();
    EXPECT_EQ(profile().credits(), 3);
    EXPECT_EQ(rackText(), "____");
    EXPECT_TRUE(enabled("reveal_btn"));
}

// The second excerpt is missing from the disk and its download never answers, so the loader would
// stay for good. Back must lead out and take the loader with it.
TEST_F(Level, ASongThatDoesNotDownloadCanBeLeft) {
    useSongs({"First", "Absent"});
    removeDocument(excerptOf(2));
    services().script("/test/", {.hang = true});
    startPastTutorial();
    openPlaylist(playlist);
    solve();
    tapNamed("btn_continue");
    advance(2s);
    EXPECT_TRUE(showsNamed("loader_filling"));

    goBack();
    advance(1s);
    EXPECT_EQ(scene(), scene_names::menu);
    EXPECT_FALSE(showsNamed("loader_filling"));
}

// Plays many two-letter songs in a row from a chosen level and notes what stands between them. The
// level has to be written before the game starts, which is why startAtLevel edits the progress
// first and plays afterwards.
class Rhythm : public Level {
protected:
    void startAtLevel(int level) {
        editProgress("1", Json::object({{"level", level}}));
        play(std::vector<std::string>(8, "Ab"));
    }

    /// Plays on to level 11, and lists what came before the levels.
    std::vector<std::string> interludes() {
        // Each entry carries the level about to begin, because the progress has already moved on
        // when it is read: winning level 5 can give "ad 6". The loop ends once level 11 is
        // reached, so what comes before level 11 is still listed. An advert is recognised by its
        // system alert, an offer by the active popup.
        std::vector<std::string> seen;
        while (progress().level < 11) {
            solve();
            tapNamed("btn_continue");
            advance(1s);
            if (!systemTexts().empty()) {
                seen.push_back(fmt::format("ad {}", progress().level));
                answerAlert("Close");
            } else if (app().shop().premiumPopup().active()) {
                seen.push_back(fmt::format("offer {}", progress().level));
                advance(4s);
                EXPECT_EQ(rackText(), "") << "the level waits for the offer";
                pressBack();
            }
            advance(2s);
        }
        return seen;
    }
};

// Adverts come before levels 6 and 10, offers before 7 and 11: each kind returns after four
// levels.
TEST_F(Rhythm, AndroidAlternatesInterstitialsAndOffers) {
    startAtLevel(5);
    EXPECT_THAT(interludes(), ElementsAre("ad 6", "offer 7", "ad 10", "offer 11"));
}

TEST_F(Rhythm, AppleShowsOffersOnly) {
    setup().device = "iphone5";
    startAtLevel(5);
    EXPECT_THAT(interludes(), ElementsAre("offer 7", "offer 11"));
}

// Opening at level 7 deals the board at once, though an offer belongs there, since nothing has
// been won in this run. With no advert in stock, level 10 passes without one and no offer takes
// its place.
TEST_F(Rhythm, NothingComesBeforeTheFirstWinOfARunOrWithoutAnAd) {
    startAtLevel(7);
    EXPECT_EQ(rackText(), "__");
    restart();
    machine().ads().script().interstitialsInStock = false;
    awaitScene(scene_names::menu);
    openPlaylist(playlist);
    EXPECT_THAT(interludes(), ElementsAre("offer 11"));
}

// The reveal button must also stay still for six seconds; its rotation would be a nudge to use it.
TEST_F(Rhythm, APremiumPlayerIsLeftInPeace) {
    editProfile(Json::object({{"premium", true}}));
    startAtLevel(5);
    EXPECT_THAT(interludes(), IsEmpty());
    EXPECT_FALSE(advanceUntil([this] { return findNamed("reveal_btn").rotation() != 0; }, 6s));
}

}  // namespace
}  // namespace game
