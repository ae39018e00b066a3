/*
 * Plays the import of a song catalogue, the downloads that keep songs ready, the choice of the
 * next song and the saving of progress. Scripted local services answer the requests, and the clock
 * has to be advanced for replies to arrive. The loader fills the library, the downloader marks and
 * fetches the songs' files, and the chooser then copies a song and its board of letters into the
 * saved profile. Scripts and documents that a test needs are therefore set up before the catalogue
 * is loaded.
 */
#include "desktop/files/disk_files.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "game/legacy/earlier_screens_test.hpp"
#include "game/legacy/file_names.hpp"

namespace game::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct EarlierLoading : EarlierScreensTest {
    Library& library() { return earlier().library; }
    Downloader& downloader() { return earlier().downloader; }

    // The score is sent as text, and the songs share one preview address, so tests built on this
    // helper tell songs apart by id, answer and score.
    static Json song(const char* id, const char* answer, int score = 1) {
        return Json::object({{"id", id},
                             {"answer", answer},
                             {"type", "song"},
                             {"score", std::to_string(score)},
                             {"url", "http://services.localhost/catalogue/files/1/preview.mp3"}});
    }

    // Replaces the songs list the service gives for this playlist id. An empty array gives a valid
    // reply without songs.
    void serveSongs(int playlist, Json::Array songs) {
        services().script("/catalogue/api/get_songs/" + std::to_string(playlist),
                          {.body = Json::object({{"elements", Json::array(std::move(songs))}}).dump()});
    }

    // Goes by the rsc flag in the records and does not look at the disk. The playlist at this
    // position must have records already, since the pointer is dereferenced unchecked.
    std::vector<std::string> songsOnDevice(int position) {
        std::vector<std::string> ids;
        for (const auto& [id, record] : library().recordsAt(position)->fiche) {
            if (record.rsc) ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(EarlierLoading, ImportsTheCatalogueAndKeepsFourSongsAhead) {
    loadCatalogue();

    EXPECT_EQ(library().listed, 6);
    EXPECT_FALSE(library().playlistAt(1)->locked);
    EXPECT_TRUE(library().playlistAt(2)->locked);
    EXPECT_THAT(songsOnDevice(1), ElementsAre("101", "102", "103", "104"));
    EXPECT_THAT(songsOnDevice(2), IsEmpty());
    // One request shows that the excerpt was not fetched twice during the import.
    EXPECT_THAT(services().targets("/catalogue/files/1/musics/preview_102"), SizeIs(1));
    EXPECT_EQ(readDocument("coverPop9.png"), files().read("stand_ins/catalogue/files/3/cover_1.jpg"));
    EXPECT_NE(earlier().loader.preview(6), nullptr);
    EXPECT_EQ(saved().currentQ, "Oh Susanna");
    EXPECT_NE(audio().loadStream(shipped::excerpt("101")), nullptr);
    EXPECT_TRUE(files().exists(shipped::songCover("101")));
}

TEST_F(EarlierLoading, ProgressSurvivesAnotherImportAndARestart) {
    skipTutorial();
    loadCatalogue();
    library().playlistAt(3)->locked = false;
    // The second argument is the song's place in the playlist, so these two calls free songs 101
    // and 102. The cover of 101 stays, while both files of 102 go.
    downloader().freeContent(1, 1);
    downloader().freeContent(1, 2);
    EXPECT_TRUE(hasDocument("101.jpeg"));
    EXPECT_FALSE(hasDocument("102.jpeg") || hasDocument("102.mp3"));

    // Importing again over existing progress must neither lock playlist 3 again nor bring back the
    // two freed songs, which is why the chooser arrives at 103 in the end.
    importCatalogue();
    earlier().saves.SaveData();
    restart();
    earlier().saves.SaveData();  // Before anything is loaded.
    loadCatalogue();

    EXPECT_FALSE(library().playlistAt(3)->locked);
    EXPECT_EQ(earlier().chooser.ChooseContent(), "103");
}

TEST_F(EarlierLoading, AFailedSaveLeavesTheProfileWhole) {
    loadCatalogue();
    const auto before = readDocument("quiz_profil");
    // From here the save cannot be written. The stored profile must keep its former bytes instead
    // of being cut short or emptied.
    disk().failWrites();
    earlier().saves.SaveData();
    EXPECT_EQ(readDocument("quiz_profil"), before);
}

TEST_F(EarlierLoading, AnEmptySongsListAsksForTheFirstPlaylistsButNotForEver) {
    serveSongs(1, {});
    serveSongs(4, {});
    writeDocument("qcat", *files().read("stand_ins/catalogue/categories_en.json"));
    launch();
    advance(1s);
    // Requests made during the launch are dropped, so the counts below belong to PrepareCategories
    // alone.
    services().forgetRequests();

    earlier().loader.PrepareCategories();
    advance(2s);
    EXPECT_THAT(services().targets("/catalogue/api/get_songs/4/"), SizeIs(1));
    // The empty list of playlist 1 is asked for three times and then left alone, whereas playlist
    // 4 gets a single request.
    EXPECT_THAT(services().targets("/catalogue/api/get_songs/1/"), SizeIs(3));
}

TEST_F(EarlierLoading, PassesOverWhatIsUnfitForAFileNameOrTheBoard) {
    services().script("/catalogue/api/get_categories",
                      {.body = R"({"categories": [{"id": "../x"}, {"id": 1}]})"});
    // One song of the five fits. The first has a path for an id, the second has 13 letters for a
    // board of 12, the third is five words long and the last has no answer.
    serveSongs(1, {song("../quiz_profile", "Evil"), song("2", "Thirteen chars"), song("3", "A B C D E"),
                   song("4", " Ночь  и день "), song("5", "")});
    // The records file is cut off in the middle of its JSON, and the load has to get past it.
    writeDocument("quiz_index1", "{\"fiche\": ");
    loadCatalogue();

    EXPECT_EQ(library().listed, 1);
    EXPECT_THAT(*library().songsAt(1), SizeIs(1));
    // Outer spaces are dropped and the double one becomes single. The nine letters then take
    // places 0 to 8, with ь at 3 and 8, and place 11 holds a Latin capital as filler.
    EXPECT_EQ(saved().currentQ, "Ночь и день");
    EXPECT_EQ(saved().letters[3], "ь");
    EXPECT_EQ(saved().letters[8], "ь");
    EXPECT_THAT(saved().letters[11], testing::MatchesRegex("[A-Z]"));
}

TEST_F(EarlierLoading, ChoosesAmongTheEasiestAndKeepsASavedBoardOnlyOnRequest) {
    serveSongs(1, {song("1", "Three", 3), song("2", "One", 1), song("3", "Uno", 1), song("4", "Two", 2)});
    skipTutorial();
    loadCatalogue();
    std::set<std::string> chosen;
    // Two songs share the lowest score, 1. Thirty draws make it all but certain that both turn up,
    // and that a harder song would be noticed.
    for (int draw = 0; draw < 30; ++draw) chosen.insert(*earlier().chooser.ChooseContent());
    EXPECT_THAT(chosen, ElementsAre("2", "3"));

    // With song 3 freed, "One" is the one song left with score 1, so the saved board that spells
    // O, N, E belongs to the song that will be chosen.
    downloader().freeContent(1, 3);
    const BoardLetters board{"O", "N", "E", "X", "X", "X", "X", "X", "X", "X", "X", "X"};
    saved().SaveTouchboards[1] = board;
    EXPECT_TRUE(earlier().chooser.LoadContent({.keepSavedBoard = true}));
    EXPECT_EQ(saved().letters, board);
    // Without the option a new board is made, even though a saved one would fit.
    EXPECT_TRUE(earlier().chooser.LoadContent());
    EXPECT_NE(saved().letters, board);

    // A board that was saved for another song could never be solved.
    saved().SaveTouchboards[1] = board;
    // Freeing song 2 leaves "Two", with score 2, as the easiest. The saved board has neither T nor
    // W, so it has to be replaced in spite of the request to keep it.
    downloader().freeContent(1, 2);
    EXPECT_TRUE(earlier().chooser.LoadContent({.keepSavedBoard = true}));
    EXPECT_THAT(saved().letters, testing::IsSupersetOf({"T", "W", "O"}));
}

TEST_F(EarlierLoading, APlaylistWithNothingReadyIsFetchedBehindThePanel) {
    skipTutorial();
    loadCatalogue();
    saved().LAST_CATEGORY_PLAYED = 2;
    // The delay keeps the download running at the 500ms check, when the panel must be visible.
    services().script("/catalogue/files/2/musics/preview", {.delay = 1s});

    // The first call returns false and sets off the download. The caller has to call again once
    // the panel has closed.
    EXPECT_FALSE(earlier().chooser.LoadContent());
    advance(500ms);
    EXPECT_TRUE(shows(text("loading")));

    advance(5s);
    EXPECT_TRUE(kit().currentPopUp.empty());
    EXPECT_TRUE(earlier().chooser.LoadContent());
    EXPECT_EQ(saved().currentQ, "Beethoven");
}

TEST_F(EarlierLoading, AnExcerptThatKeepsArrivingTooSmallIsGivenUp) {
    // The reply succeeds as a request, but its body is far too short to be an excerpt. After a
    // second try the connection is marked as corrupted, and songs 103 and 104 are not on the
    // device either.
    services().script("/catalogue/files/1/musics/preview_102", {.body = "Sign in to this network"});
    loadCatalogue();

    EXPECT_TRUE(earlier().connection.CORRUPTED_CONNECTION);
    EXPECT_THAT(songsOnDevice(1), ElementsAre("101"));
    EXPECT_THAT(services().targets("/catalogue/files/1/musics/preview_102"), SizeIs(2));
}

TEST_F(EarlierLoading, ThePanelClosesForAPlaylistShorterThanWhatIsKeptAhead) {
    // Four songs are normally kept ahead. With two in the list, waiting for four would leave the
    // panel open for good.
    serveSongs(1, {song("1", "One"), song("2", "Two")});
    loadCatalogue();
    EXPECT_TRUE(kit().currentPopUp.empty());

    earlier().loader.LoadCategories();
    downloader().loadOneContent(1);
    advance(200ms);
    EXPECT_TRUE(kit().currentPopUp.empty());
}

TEST_F(EarlierLoading, AnExcerptThatArrivesLateDoesNotBringAWonSongBack) {
    loadCatalogue();
    // The song is marked as won before its file is checked. The check must accept the file without
    // resetting the mark.
    library().ficheAt(1, "102")->used = true;
    ASSERT_TRUE(downloader().checkFreshFile(1, 2));
    EXPECT_TRUE(library().ficheAt(1, "102")->used);
}

TEST_F(EarlierLoading, ImportsInOneGoAndAsksAgainOnlyForAMissingSongsList) {
    earlier().loader.loadCategories();
    ASSERT_TRUE(advanceUntil([this] { return library().songsAt(6) != nullptr; }));
    advance(1s);
    EXPECT_FALSE(library().IsAllLoaded);

    // Only playlist 3 loses its list, so asking for both 2 and 3 must cause no request for 2.
    library().Songs.erase("3");
    services().forgetRequests();
    for (const int position : {2, 3}) earlier().loader.LaunchDownloadOneCat(position);
    advance(1s);
    EXPECT_THAT(services().targets("/catalogue/api/get_songs/2/"), IsEmpty());
    EXPECT_NE(library().songAt(3, 1), nullptr);
}

TEST_F(EarlierLoading, TheTutorialsSongNeedsNoCatalogue) {
    earlier().saves.setDefaultDBTUTO();
    ASSERT_TRUE(earlier().chooser.LoadContent());
    EXPECT_EQ(saved().currentQ, "Oh Susanna");
    EXPECT_TRUE(files().exists(library().currentFiche()->url));
}

TEST_F(EarlierLoading, TheFirstVersionsFileIsWorthOneGift) {
    launch();
    writeDocument("quiz_index", "{}");
    downloader().TestOldPlayer();
    answerAlert("Ok");
    // The second call finds the gift already given: no alert appears, and the credits stay at
    // 30720, which is 720 above the starting 30000.
    downloader().TestOldPlayer();
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_EQ(saved().credits, 30720);
}

TEST(PanelFill, CreepsTowardsFullAndNeverReachesIt) {
    // Beyond 100 the fill gains 0.01 for each much larger step of the counter, from 0.95 at 100 to
    // 0.99 at 1e8.
    const std::pair<double, double> fills[]{{0, 1},      {63, 0.63},  {100, 0.95}, {1e4, 0.96},
                                            {1e5, 0.97}, {2e7, 0.98}, {1e8, 0.99}};
    for (const auto& [counter, fill] : fills) EXPECT_DOUBLE_EQ(panelFill(counter), fill) << counter;
}

}  // namespace
}  // namespace game::legacy
