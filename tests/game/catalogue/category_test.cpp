/*
 * Plays, closes and reopens a playlist called "mine" against scripted services, and checks which
 * songs come in which order, what is downloaded and what survives a restart. Most tests bring the
 * player to a level, change the served list or the saved state, then come back after some hours
 * and look at the result. An absence of 25 hours lets the app ask for a newer list. The app is
 * closed in between, so references into its state must be fetched again.
 */
#include "game/catalogue/catalogue_fixture.hpp"

namespace game {
namespace {

class Playlists : public Catalogue {
protected:
    std::vector<std::string> playThrough(const std::string& id) {
        std::vector<std::string> order;
        // The limit of 50 ends the loop if songs should ever repeat without end, and the order
        // collected so far then shows in the failure.
        for (auto song = open(id); song != "none" && order.size() < 50; song = nextLevel())
            order.push_back(song);
        return order;
    }

    // Songs are fetched again when the version differs from the one last taken in, so a changed
    // list needs a new number; ownPlaylist() serves version 1.
    void publish(int version, Json::Array songs) {
        servePlaylists({playlistRecord("1"), playlistRecord("mine", {{"version", version}})});
        serveSongs("mine", std::move(songs));
    }

    /// Leaves the player on the given level of "mine", with its songs on disk.
    void playUpTo(int level, int songs) {
        ownPlaylist(numberedSongs(songs));
        runPass();
        open("mine");
        // Level n means n - 1 songs solved. The wait that follows gives the downloads time to
        // finish.
        for (int solved = 1; solved < level; ++solved) nextLevel();
        advance(3s);
    }

    // This is the app's own state, not a copy, so tests can write to it directly.
    CategoryState& state() { return playlist("mine").state; }
};

TEST_F(Playlists, SongsGoFromEasyToHardAndThoseThatCannotBePlayedAreLeftOut) {
    // Scores set the order, and the text "3" equals the number 3, so tieZ and tieA keep the order
    // of the list. An unreadable score goes last. Left out are scores of -1 and 29999, a blank
    // answer, thirteen letters, an id like a path and the second "five". The Cyrillic answer has
    // twelve letters without its space and stays.
    ownPlaylist({songRecord("unrated", "A", "hard"), songRecord("five", "A", 5), songRecord("zero", "A", 0),
                 songRecord("tieZ", "A", "3"), songRecord("tieA", "A", 3), songRecord("negative", "A", -1),
                 songRecord("bound", "A", 29999), songRecord("blank", "  ", 1),
                 songRecord("long", "Thirteen chars", 1), songRecord("twelve", "Двенадцать бу", 6),
                 songRecord("../up", "A", 1), songRecord("five", "Repeated", 1),
                 with(songRecord("x", "A", 7), {{"id", 77}})});
    runPass();

    EXPECT_THAT(playThrough("mine"), ElementsAre("zero", "tieZ", "tieA", "five", "twelve", "77", "unrated"));
    EXPECT_TRUE(printed("../up"));
    EXPECT_EQ(std::ranges::count(analyticsIds(), "category:over:mine"), 1);
    const Json saved = readJson(progressFile)["mine"];
    EXPECT_EQ(saved["levelID"], Json(false));
    EXPECT_EQ(saved["finished"], Json(true));
    // Seven songs were solved from level 1 on, which gives 8.
    EXPECT_EQ(saved["level"], Json(8));

    comeBackAfter(1h);
    EXPECT_EQ(open("mine"), "none");
    EXPECT_THAT(playlist("mine").songsData(), IsEmpty());
}

TEST_F(Playlists, DownloadsKeepFourSongsAheadAndOneBehind) {
    playUpTo(1, 9);
    // With s1 in play, the four ahead are s2 to s5. Two levels later s3 is in play, so s2 is the
    // one kept behind and s7 the furthest ahead.
    EXPECT_THAT(state().nextLevelIds, ElementsAre("s2", "s3", "s4", "s5"));
    EXPECT_TRUE(hasExcerpt("s5"));
    EXPECT_FALSE(hasExcerpt("s6"));

    nextLevel();
    nextLevel();
    advance(3s);
    EXPECT_FALSE(hasExcerpt("s1"));
    EXPECT_TRUE(hasExcerpt("s2"));
    EXPECT_TRUE(hasExcerpt("s7"));
    EXPECT_FALSE(hasExcerpt("s8"));

    advance(5s);
    // Seven songs, s1 to s7, with an excerpt and a cover each make 14 requests. The extra five
    // seconds show that nothing is fetched twice.
    EXPECT_EQ(requestsTo("/test/"), 14U);
}

TEST_F(Playlists, DamagedProgressLosesNoSongAndPlaysNoneTwice) {
    const Json solved = Json::object({{"finished", true}});
    const Json used = Json::object({{"used", true}});
    // From the saved queue s3 alone is usable: its double, the solved s1, the unknown id and the
    // list fall away. The rest follow by score, s2 although it was used and s4 although its state
    // is a bare number.
    ownPlaylist(numberedSongs(4), {{"level", -5},
                                   {"levelID", "gone"},
                                   {"finished", true},
                                   {"removesUsed", 1e300},
                                   {"lastLastLevelID", "../../x"},
                                   {"nextLevelIds", Json::array({"s3", "s3", "s1", "gone", Json::array()})},
                                   {"songsState", Json::object({{"s1", solved}, {"s2", used}, {"s4", 7}})}});
    Json progress = readJson(progressFile);
    progress.set("1", "not an entry");
    // Progress for a playlist that the catalogue does not list is kept and written back, with the
    // level "7" turned into a number.
    progress.set("unlisted", Json::object({{"level", "7"}, {"unlocked", true}}));
    writeJson(progressFile, progress);

    runPass();
    EXPECT_EQ(state().level, 1);
    EXPECT_FALSE(state().lastLastLevelID);
    EXPECT_THAT(playThrough("mine"), ElementsAre("s3", "s2", "s4"));
    EXPECT_TRUE(playlist("1").state.unlocked);
    EXPECT_EQ(readJson(progressFile)["unlisted"]["level"], Json(7));
}

TEST_F(Playlists, ASavedBoardIsKeptOnlyWhileItCanSpellTheAnswer) {
    playUpTo(1, 2);
    // Tiles 1 to 6 spell the answer and the rest are fillers. One filler is removed and another
    // lies in slot 6, where L belongs: wrong as a guess, yet still a valid board.
    TouchboardState sound = boardOf("TAMZEL");
    reveal(sound, 2);
    sound[7].removed = true;
    sound[8] = {.inRack = true, .rackIndex = 6, .x = 12.5, .xScale = 0.8, .value = "Q"};

    using Damage = void (*)(TouchboardState&);
    const std::vector<std::pair<const char*, Damage>> damages{
        {"a tile short", [](TouchboardState& board) { board.pop_back(); }},
        {"another answer", [](TouchboardState& board) { board[0].value = "X"; }},
        {"a needed letter removed", [](TouchboardState& board) { board[0].removed = true; }},
        {"a slot shared", [](TouchboardState& board) { board[8].rackIndex = 2; }},
        {"a slot beyond the rack", [](TouchboardState& board) { board[8].rackIndex = 7; }},
        {"a wrong letter revealed", [](TouchboardState& board) { board[8].revealed = true; }},
        {"a tile without a letter", [](TouchboardState& board) { board[11].value = ""; }},
    };
    for (const auto& [name, damage] : damages) {
        // The assignment yields the app's board, so each case damages a fresh copy of the sound
        // one.
        damage(state().touchboardState = sound);
        open("mine");
        EXPECT_THAT(state().touchboardState, IsEmpty()) << name;
    }

    state().touchboardState = sound;
    comeBackAfter(1h);
    open("mine");
    EXPECT_EQ(state().touchboardState, sound);
}

TEST_F(Playlists, ACachedSongsListThatDoesNotDecodeIsFetchedAgain) {
    playUpTo(2, 3);
    // An empty file, a text that breaks off, a list without songs and a document that is no object
    // each lead to a new download, and the player stays on the second song.
    for (const char* content : {"", R"({"elements": [{"id": "s)", R"({"elements": []})", "[1]"}) {
        quit();
        writeDocument("songs/mine/songs_list", content);
        runPass();
        EXPECT_EQ(open("mine"), "s2") << content;
        EXPECT_FALSE(networkAlertIsUp());
    }
}

TEST_F(Playlists, ANewerListAddsAndDropsSongsAndKeepsTheOneInPlay) {
    playUpTo(3, 5);
    Json::Array songs = numberedSongs(4);
    songs.push_back(songRecord("easy", "New", 0));
    publish(2, songs);
    comeBackAfter(25h);

    // The new list empties the queue, and the excerpts fetched for it go. The song in play keeps
    // its own, and s4 is still played later, after the easier newcomer.
    EXPECT_THAT(state().nextLevelIds, IsEmpty());
    EXPECT_FALSE(hasExcerpt("s4"));
    EXPECT_FALSE(hasExcerpt("s5"));
    EXPECT_TRUE(hasExcerpt("s3"));
    EXPECT_THAT(playThrough("mine"), ElementsAre("s3", "easy", "s4"));
}

TEST_F(Playlists, OnTheFirstLevelANewerListChoosesTheSongAgain) {
    playUpTo(1, 2);
    // Nothing is solved on level 1, so even the song in play gives way: s1 now scores 9 and s2
    // scores 2.
    publish(2, {songRecord("s1", "Tam Zel", 9), songRecord("s2", "Tam Zel", 2)});
    comeBackAfter(25h);
    EXPECT_THAT(playThrough("mine"), ElementsAre("s2", "s1"));
}

TEST_F(Playlists, AChangedAnswerPaysTheJokersBackAndFetchesItsNewExcerpt) {
    playUpTo(2, 3);
    state().touchboardState = boardOf("TAMZEL");
    reveal(state().touchboardState, 1);
    reveal(state().touchboardState, 4);
    state().removesUsed = 1;
    Json::Array songs = numberedSongs(3);
    songs[1] = with(songRecord("s2", "Zarnow", 2), {{"url", address("zarnow.mp3")}});
    publish(2, songs);
    comeBackAfter(25h);
    advance(1s);

    // Two revealed letters and one use of the remove joker come back as 210 coins. The count is
    // then zero, so they cannot be paid back again.
    EXPECT_EQ(profile().credits(), 210);
    EXPECT_TRUE(shows("There was a problem with this song. We have restored 210coins."));
    EXPECT_EQ(open("mine"), "s2");
    EXPECT_EQ(game().currentAnswer, "ZARNOW");
    EXPECT_EQ(state().removesUsed, 0);
    EXPECT_EQ(requestsTo("/test/zarnow.mp3"), 1U);
}

TEST_F(Playlists, ASongDroppedWhileItIsPlayedAndFetchedStrandsNobody) {
    services().script("/test/s2.mp3", {.hang = true});
    playUpTo(2, 4);
    game().addLongerPreview();
    // Being optional, this tells an answer of false from no answer yet.
    std::optional<bool> ready;
    manager().startPlaying(owner(), 2, [&](bool result) { ready = result; });

    serveSongs("mine", {songRecord("s3", "Three", 3), songRecord("s4", "Four", 4)});
    playlist("mine").refreshSongsList([](Category::Refresh) {});
    advance(1s);
    // The list no longer has s2, but the player keeps it until it is solved, and the joker spent
    // on it is paid back.
    EXPECT_EQ(game().currentSong->id, "s2");
    EXPECT_EQ(profile().credits(), 80);

    services().release();
    advance(1s);
    EXPECT_EQ(ready, true);
    EXPECT_EQ(nextLevel(), "s3") << "solving the dropped song must not use up the one that took its place";
}

TEST_F(Playlists, AFailedRefreshChangesNothingAndIsTriedAgain) {
    playUpTo(2, 3);
    const auto cached = readDocument("songs/mine/songs_list");
    publish(2, {});
    for (const desktop::ScriptedReply& failure : std::vector<desktop::ScriptedReply>{
             {.status = 500}, {.body = "{}"}, {.body = R"({"elements": []})"}}) {
        services().script(songsRequest("mine"), failure);
        comeBackAfter(25h);
        // Requests are forgotten at each return, so this counts one new try per launch, while the
        // cached list stays as it was.
        EXPECT_EQ(requestsTo(songsRequest("mine")), 1U);
        EXPECT_EQ(readDocument("songs/mine/songs_list"), cached);
    }

    publish(2, numberedSongs(5));
    comeBackAfter(25h);
    EXPECT_EQ(playlist("mine").songsData().size(), 5U);
    comeBackAfter(25h);
    // Version 2 has been taken in by now, so another day passes without a request.
    EXPECT_EQ(requestsTo(songsRequest("mine")), 0U);
}

TEST_F(Playlists, AFinishedPlaylistThatGainsASongCanBePlayedAgain) {
    // One song and level 2 mean that the playlist is solved to its end.
    playUpTo(2, 1);
    ASSERT_TRUE(state().finished);
    publish(2, numberedSongs(2));
    comeBackAfter(25h);

    ASSERT_EQ(open("mine"), "s2");
    bool ready = false;
    manager().startPlaying(owner(), 2, [&](bool result) { ready = result; });
    EXPECT_TRUE(advanceUntil([&] { return ready; }));
}

TEST_F(Playlists, RequestsForAPreviewShareOneBatch) {
    // The slow failure keeps the first batch running when the second request arrives.
    services().script("/catalogue/files/2/cover_3.jpg", {.status = 404, .delay = 1s});
    runPass();
    int answers = 0;
    playlist("2").downloadPreviewContent(owner(), [&] { ++answers; });
    playlist("2").downloadPreviewContent(owner(), [&] { ++answers; });
    advance(3s);

    EXPECT_EQ(answers, 2);
    // Four covers, each asked for once; two batches would make eight.
    EXPECT_EQ(requestsTo("/catalogue/files/2/cover_"), 4U);
    const PreviewPaths paths = playlist("2").previewPaths.value();
    // Positions count from zero, so this is cover_3. Its failure leaves a gap and does not shift
    // or hold back the others.
    EXPECT_FALSE(paths.covers[2]);
    EXPECT_EQ(paths.covers[3], inDocuments("songs/2/cover_4.jpg"));
    EXPECT_EQ(paths.audio, inDocuments("songs/2/preview.mp3"));
}

}  // namespace
}  // namespace game
