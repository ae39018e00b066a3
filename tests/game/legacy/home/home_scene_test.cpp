/*
 * Plays the earlier home screen: the grid of playlists, the coach mark, and what a tap on a tile
 * leads to when content is locked, missing, broken or out of reach. Left to itself the screen
 * hands over to the current home screen, so most tests use show(), whose parameter keeps it up.
 * The fixture puts a blank scene in the game screen's place, and inGame() asks that it was opened
 * just once. Network trouble comes from scripted replies or from setting the services down.
 */
#include "earlier_home.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/file_names.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST_F(EarlierHome, EveryShowHandsOverToTheCurrentHomeScreenAndLeavesNothingInTheWay) {
    // The second visit shows that nothing left over from the first one blocks the screen.
    for (int visit = 0; visit < 2; ++visit) {
        kit().scenes.gotoScene(homeSceneName, {SceneEffect::SlideRight, 400ms});
        // Still within the 400 ms of the slide, so the grid is seen before the handover.
        advance(350ms);
        EXPECT_TRUE(showsNamed("tile1"));
        advance(3s);
        EXPECT_EQ(scene(), game::scene_names::menu);
        EXPECT_FALSE(showsNamed("tile1"));
        EXPECT_EQ(kit().currentPopUp.name(), "none") << "visit " << visit;
    }
}

TEST_F(EarlierHome, TheGridShowsEachPlaylistOnceWithItsCoverAndStanding) {
    enterPastTutorial();
    // Set after the first visit and read on the next, so show() has to draw the grid afresh from
    // these values.
    playlist(2).locked = false;
    saved().level[2] = 3;
    playlist(3).locked = false;
    playlist(3).finished = true;
    show();
    advance(2s);

    EXPECT_THAT((std::vector{badge(1), badge(2), badge(3), badge(4)}),
                testing::ElementsAre("1", "3", "completed", "locked"));
    for (int position = 1; position <= 6; ++position) {
        EXPECT_EQ(allTexts(playlist(position).name).size(), 1U);
        EXPECT_EQ(allImages(documents::tileCover(position).name).size(), 1U);
    }
    EXPECT_FALSE(showsImage("cover_default.png"));
    // Three tiles to a row: the third is level with the first, and the fourth stands under it.
    EXPECT_EQ(tile(3).y(), tile(1).y());
    EXPECT_EQ(tile(4).x(), tile(1).x());
    EXPECT_GT(tile(4).y(), tile(1).y());
}

TEST_F(EarlierHome, ATileStartsItsPlaylistUnlessTheContentIsInDoubt) {
    enterPastTutorial();
    earlier().connection.CORRUPTION_LOCK = true;
    tapTile(2);
    EXPECT_TRUE(shows(text("loading")));
    // While the lock is on, even a locked playlist shows the loading panel and not its offer to
    // buy.
    EXPECT_FALSE(popupIsUp());
    pressBack();
    advance(1s);

    earlier().connection.CORRUPTION_LOCK = false;
    tapTile(1);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().currentId, "101");
}

TEST_F(EarlierHome, ATileSetsTheLevelUpOnTheEarlierGameScreenOnceThatExists) {
    skipTutorial();
    // Entering once creates the earlier game screen, whose snapshot is read at the end.
    enterGame();
    playlist(2).locked = false;
    enterHome();
    tapTile(2);  // Fetches its songs.
    advance(2s);
    tapTile(2);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().currentId, "201");
    // The rack already fits the new song, though the scene on show is the blank one.
    EXPECT_EQ(earlier().game.screen->snapshot().rack.size(), spelling(saved().currentQ).size());
}

TEST_F(EarlierHome, ExcerptsThatArriveBrokenAreReportedAndThePlaylistIsNotEntered) {
    enterPastTutorial();
    playlist(2).locked = false;
    services().script("/catalogue/files/2/musics/", {.body = "Please sign in to this network"});
    earlier().connection.CORRUPTED_CONNECTION = true;
    tapTile(2);

    EXPECT_TRUE(shows(text("connection_no_mp3")));
    // Still the first playlist: the failed attempt has not been recorded as played.
    EXPECT_EQ(saved().LAST_CATEGORY_PLAYED, 1);
    EXPECT_EQ(scene(), homeSceneName);
}

TEST_F(EarlierHome, TheCoachMarkLetsOnlyTheFirstPlaylistBeTapped) {
    enterHome();
    EXPECT_TRUE(shows(text("tuto_menu")));
    const auto covers = allImages("Cover1.png");
    ASSERT_EQ(covers.size(), 2U);
    // The second picture is the coach mark's copy, which lies exactly over the first tile.
    EXPECT_EQ(covers[0].bounds(), covers[1].bounds());

    tapTile(2);
    tapNamed("btn_options");
    EXPECT_FALSE(popupIsUp());
    EXPECT_EQ(scene(), homeSceneName);

    tapTile(1);
    EXPECT_TRUE(inGame());
    show();
    EXPECT_FALSE(showsNamed("JaquetteTuto"));
}

TEST_F(EarlierHome, OfflineOnlyAPlaylistWithSongsOnTheDeviceOpens) {
    enterPastTutorial();
    playlist(3).locked = false;
    services().setDown(true);
    earlier().networkCheck.start();
    // The check has to notice the outage before the screen is shown, as the tiles go by its
    // result.
    ASSERT_TRUE(advanceUntil([this] { return !earlier().connection.isReachable; }));
    show();

    // Playlist 2 is locked and playlist 3 is open but has no songs on the device; offline both get
    // the same answer.
    for (const int position : {2, 3}) {
        tapTile(position);
        EXPECT_THAT(systemTexts(), Contains(text("internet_failure")));
        answerAlert(text("ok"));
        EXPECT_EQ(saved().LAST_CATEGORY_PLAYED, 1);
    }
    tapTile(1);
    EXPECT_TRUE(inGame());
}

TEST_F(EarlierHome, WithoutAnyCatalogueTheFirstTileSaysThatTheNetworkIsMissing) {
    skipTutorial();
    services().setDown(true);
    show();
    advance(1s);
    EXPECT_TRUE(shows(text("loading")));
    pressBack();
    advance(1s);

    // No catalogue has supplied names, so the tile shows this bare word.
    EXPECT_TRUE(shows("tophits"));
    tapTile(1);
    EXPECT_THAT(systemTexts(), Contains(text("internet_failure")));
}

TEST_F(EarlierHome, CoversThatFailRaiseOneAlertAndThenTheLoadingPanel) {
    services().script("/catalogue/files/2/thumbnail", {.fail = true});
    // One cover fails outright and the other arrives as text that is no picture; both leave the
    // default cover.
    services().script("/catalogue/files/3/thumbnail", {.body = "Please sign in to this network"});
    enterPastTutorial();
    EXPECT_EQ(allImages("cover_default.png").size(), 2U);

    // Cleared before the alert is answered, so that the next attempt can succeed.
    services().clearScripts();
    answerAlert("Ok");
    advance(1s);
    // Two covers failed, yet no second alert waits behind the first.
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_TRUE(earlier().loadingPopup.isOpen());

    pressBack();
    advance(1s);
    EXPECT_FALSE(showsImage("cover_default.png"));
}

TEST_F(EarlierHome, CoversCountAsAllDownloadedOnlyOnceTheLastHasCome) {
    enterPastTutorial();
    // With the files gone all six covers must be fetched again, and the delayed one is the last to
    // arrive.
    for (int position = 1; position <= 6; ++position) removeDocument(documents::tileCover(position).name);
    earlier().library.AllCoverDl = false;
    services().script("/catalogue/files/2/thumbnail", {.delay = 5s});

    earlier().loader.PrepareCategories();
    advance(1s);
    EXPECT_EQ(allImages("cover_default.png").size(), 1U);
    EXPECT_FALSE(earlier().library.AllCoverDl);
    advance(5s);
    EXPECT_TRUE(earlier().library.AllCoverDl);
}

TEST_F(EarlierHome, ANotificationLeadsOnToTheGameWhileItsGiftIsDue) {
    enterPastTutorial();
    earlier().session.ComeFromNotif = true;
    // At 4 the gift is no longer due and the home screen stays; at 3 it still is. The case that
    // stays comes first, since the other one leaves for the game and inGame() is not needed to
    // tell them apart.
    for (const auto& [gifts, expected] : {std::pair{4, homeSceneName}, {3, game::scene_names::game}}) {
        saved().NbRevealNotif[1] = gifts;
        show();
        advance(1s);
        EXPECT_EQ(scene(), expected);
    }
}

}  // namespace
}  // namespace game::legacy
