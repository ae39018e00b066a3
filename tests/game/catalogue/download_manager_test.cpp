/*
 * Runs the playlist catalogue against a scripted service and checks the list, files, songs and
 * progress it ends up with. A test scripts replies by address, starts a pass with runPass or
 * refresh, then moves time on with advance so that delays, retries and alerts take their turn.
 * Tests about a second launch quit first and build on the documents the earlier run left. The last
 * test covers runSteps alone, without the fixture.
 */
#include <set>

#include "desktop/files/disk_files.hpp"
#include "game/catalogue/catalogue_fixture.hpp"
#include "game/catalogue/run_steps.hpp"

namespace game {
namespace {

using Downloads = Catalogue;

TEST_F(Downloads, AFirstLaunchListsEveryPlaylistAndDeliversItsThumbnail) {
    std::vector<std::string> delivered;
    // The one-second delay opens a gap between refresh and the reply, in which the shipped list
    // and the loading popup can be observed.
    services().script(listRequest, {.delay = 1s});
    manager().thumbnailCallback.connect(owner(), [&](const std::string& id, Category& playlist) {
        EXPECT_TRUE(playlist.thumbPath && files().exists(*playlist.thumbPath)) << id;
        if (id != "1") delivered.push_back(id);  // A home screen has had the shipped one in its first frame.
    });
    manager().refresh();
    EXPECT_THAT(manager().ids(), ElementsAre("1"));
    EXPECT_TRUE(manager().loadingPopup().active());

    advance(3s);
    EXPECT_FALSE(manager().loadingPopup().active());
    EXPECT_THAT(manager().ids(), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_THAT(delivered, ElementsAre("2", "3", "4", "5", "6"));
    EXPECT_EQ(playlist("1").thumbPath, FileRef("songs/1/thumbnail.png"));
    EXPECT_TRUE(playlist("6").previewPaths);
    EXPECT_THAT(services().targets(listRequest), ElementsAre("/catalogue/api/get_categories/gb"));
    // The first pass stops at the list, thumbnails and samples: no song list is requested, and
    // playlist 1 costs no file request at all.
    EXPECT_EQ(requestsTo("/catalogue/api/get_songs/"), 0U);
    EXPECT_EQ(requestsTo("/catalogue/files/1/"), 0U);
}

TEST_F(Downloads, TheShippedPlaylistSpeaksThePlayersLanguageUntilTheServiceNamesIt) {
    const Json renamed = Json::object(
        {{"categories", Json::array({playlistRecord("1", {{"name", "Renamed"}}), playlistRecord("2")})}});
    // Spanish expects the same name as English, so a locale without a shipped name of its own
    // falls back to the English one.
    for (const auto& [locale, shipped] : {std::pair{"fr_FR", "Comptines"},
                                          {"de_DE", "Mitsinglieder"},
                                          {"ru_RU", "Подпевай"},
                                          {"en_GB", "Sing-along"},
                                          {"es_ES", "Sing-along"}}) {
        if (running()) quit();
        // The list saved in the previous round already says Renamed. It has to go before the next
        // launch, or the shipped name would have no chance to show.
        removeDocument(listFile);
        setup().locale = locale;
        services().script(listRequest, {.body = renamed.dump(), .delay = 1s});
        manager().refresh();
        EXPECT_EQ(playlist("1").name, shipped) << locale;
        advance(3s);
        EXPECT_EQ(playlist("1").name, "Renamed") << locale;
    }
}

TEST_F(Downloads, TheShippedPlaylistPlaysThroughWithNoServiceAndNoAlert) {
    services().setDown(true);
    for (const char* cachedList : {"", "[{\"id\": \"2", "{\"categories\": []}", "[7, {\"id\": \"../x\"}]"}) {
        if (running()) quit();
        // An empty entry leaves the document unwritten. The others plant a cut-off array, an
        // object without playlists, and an array holding a number and an id that climbs out of its
        // folder; each must lead back to the shipped playlist.
        if (*cachedList != '\0') writeDocument(listFile, cachedList);
        runPass();
        EXPECT_THAT(manager().ids(), ElementsAre("1")) << cachedList;
    }

    int levels = 0;
    // open and nextLevel return the song's id, or "none" past the last one, so the loop walks the
    // whole playlist and counts the levels that became ready while the service is down.
    for (auto song = open("1"); song != "none"; song = nextLevel()) {
        manager().startPlaying(owner(), 1, [&](bool ready) { levels += ready ? 1 : 0; });
        advance(200ms);
    }
    EXPECT_EQ(levels, 12);
    EXPECT_THAT(systemTexts(), IsEmpty());

    // With no song left the answer is false and comes inside the call, before time moves. Starting
    // from an empty optional tells that apart from no answer.
    std::optional<bool> ready;
    manager().startPlaying(owner(), 1, [&](bool result) { ready = result; });
    EXPECT_EQ(ready, false);
    EXPECT_FALSE(manager().loadingPopup().active());
}

TEST_F(Downloads, TheListIsFetchedAgainOnceMoreThanADayHasPassed) {
    runPass();
    const WallTime refreshed = profile().lastCategoryRefresh;
    // Exactly 86400 seconds is still fresh and one second more is stale. A calendar set to before
    // the last refresh also counts as stale, so turning the clock back cannot freeze the list.
    for (const auto& [age, requests] : {std::pair{86400s, 0U}, {86401s, 1U}, {-5s, 1U}}) {
        quit();
        setCalendar(refreshed + age);
        // The requests of earlier rounds are dropped so that the count below belongs to this
        // launch alone.
        services().forgetRequests();
        runPass();
        EXPECT_EQ(requestsTo(listRequest), requests) << age.count();
        EXPECT_EQ(manager().ids().size(), 6U);
    }
}

TEST_F(Downloads, OnlyPlaylistsWithAPlainIdThatAreOfferedInTheCountryAreListed) {
    setup().locale = "de_DE";
    // One record per rule: "french" is not offered in Germany, "../up" is not a plain id, the
    // second "german" is a duplicate that loses to the first, the number 9 becomes the id "9" with
    // its negative price raised to 0, and a bare string is skipped.
    servePlaylists({playlistRecord("1"), playlistRecord("french", {{"available_in", "fr"}}),
                    playlistRecord("german", {{"available_in", "de"}, {"price", "45"}}),
                    playlistRecord("../up"), playlistRecord("german"),
                    playlistRecord("x", {{"id", 9}, {"price", -3}}), "nonsense"});
    runPass();

    EXPECT_THAT(manager().ids(), ElementsAre("1", "german", "9"));
    EXPECT_EQ(playlist("german").price, 45);
    EXPECT_EQ(playlist("9").price, 0);
    // Joined to the songs folder, "../up" would land beside it as "up", so this is where a stray
    // document would appear.
    EXPECT_FALSE(hasDocument("up"));
    // The saved list keeps the reply as it came, including the playlist not offered here; the
    // filter works on what is listed, not on what is stored.
    EXPECT_EQ(readJson(listFile).items().at(1)["id"], Json("french"));

    std::set<int> proposed;
    // Forty draws make it very unlikely that one of two evenly drawn candidates never turns up.
    // Position 1 must not be proposed.
    for (int draw = 0; draw < 40; ++draw) proposed.insert(manager().getRandomCategory().value());
    EXPECT_THAT(proposed, ElementsAre(2, 3));
    // Either flag alone takes a playlist out of the draw, and with both candidates gone the result
    // is an empty optional instead of a position.
    playlist("german").state.unlocked = playlist("9").state.finished = true;
    EXPECT_FALSE(manager().getRandomCategory());
}

TEST_F(Downloads, AReplyThatIsNoCatalogueLeavesTheCachedListAlone) {
    runPass();
    const auto cached = readDocument(listFile);
    // Well-formed JSON with a lone valid record is refused just like markup or an array of bare
    // numbers, so parsing alone does not make a reply a catalogue.
    const Json single = Json::object({{"categories", Json::array({playlistRecord("only")})}});
    for (const std::string& body :
         {single.dump(), std::string("<html>"), std::string(R"({"categories": [1, 2]})")}) {
        services().script(listRequest, {.body = body});
        // Twenty-five hours is past the one-day limit, so each body really is fetched and not
        // skipped in favour of the cached list.
        comeBackAfter(25h);
        EXPECT_EQ(manager().ids().size(), 6U) << body;
        EXPECT_EQ(readDocument(listFile), cached) << body;
    }
}

TEST_F(Downloads, ANewerListKeepsEveryListedPlaylistWhereItWasForTheRestOfTheRun) {
    runPass();
    quit();
    skipAhead(25h);
    const Json newer = Json::array({playlistRecord("new"), playlistRecord("6"),
                                    playlistRecord("2", {{"name", "Renamed"}}), playlistRecord("1")});
    // The two-second delay lets the game open a playlist and the test note the addresses of all
    // six before the newer list arrives.
    services().script(listRequest, {.body = Json::object({{"categories", newer}}).dump(), .delay = 2s});
    manager().refresh();
    ASSERT_NE(open("1"), "none");
    std::vector<const Category*> listed;
    for (int position = 1; position <= 6; ++position) listed.push_back(manager().getCategory(position));

    runPass();
    // The newer list has another order and lacks 3, 4 and 5. Listed playlists still keep their
    // positions, missing ones stay, and only the unknown one is appended.
    EXPECT_THAT(manager().ids(), ElementsAre("1", "2", "3", "4", "5", "6", "new"));
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(manager().getCategory(position), listed.at(position - 1)) << position;
    EXPECT_EQ(playlist("2").name, "Renamed");
    EXPECT_EQ(game().currentCategory, listed.front());
    EXPECT_NE(nextLevel(), "none");
}

TEST_F(Downloads, AThumbnailAndASampleAreReplacedWhenTheirAddressesChange) {
    const auto publish = [this](const std::string& edition) {
        // The body is the edition's own name, so the content of a stored document tells which
        // address it came from.
        services().script("/test/" + edition, {.body = edition});
        servePlaylists(
            {playlistRecord("1"), playlistRecord("p", {{"name", edition},
                                                       {"placeholder", address(edition + ".png")},
                                                       {"preview_url", address(edition + ".mp3")}})});
    };
    publish("old");
    runPass();
    advance(1s);
    ASSERT_EQ(readDocument("songs/p/preview.mp3"), "old");

    publish("new");
    comeBackAfter(25h);
    advance(1s);
    EXPECT_EQ(playlist("p").name, "new");
    EXPECT_EQ(readDocument("songs/p/thumbnail.png"), "new");
    EXPECT_EQ(readDocument("songs/p/preview.mp3"), "new");
    EXPECT_TRUE(playlist("p").previewPaths.value().audio);
}

TEST_F(Downloads, ALevelWaitsForItsSongAndAlertsUntilTheServiceIsBack) {
    ownPlaylist(numberedSongs(2));
    services().script("/test/s1.mp3", {.fail = true});
    runPass();
    std::vector<bool> answers;
    manager().startPlaying(owner(), 2, [&](bool ready) { answers.push_back(ready); });
    ASSERT_TRUE(advanceUntil([this] { return networkAlertIsUp(); }));

    answerAlert("Ok");
    // After the alert is dismissed the download is retried for a while in silence: no alert at 3.5
    // seconds, a new one by 4.5.
    advance(3500ms);
    EXPECT_FALSE(networkAlertIsUp());
    advance(1s);
    ASSERT_TRUE(networkAlertIsUp());
    EXPECT_TRUE(manager().loadingPopup().active());

    services().script("/test/", {.body = "a file"});
    answerAlert("Ok");
    advance(5s);
    // The failures in between were not passed on as false; the caller hears once, when the song
    // has arrived.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(manager().loadingPopup().active());

    manager().startPlaying(owner(), 2, [&](bool ready) { answers.push_back(ready); });
    EXPECT_THAT(answers, ElementsAre(true, true)) << "a song on disk is ready at once";
}

TEST_F(Downloads, ALaunchWhoseCallerHasGoneGivesUpWithoutAnAlert) {
    ownPlaylist(numberedSongs(2));
    services().script("/test/", {.delay = 1s, .fail = true});
    runPass();
    Owner screen(scheduler());
    manager().startPlaying(screen, 2, [](bool) { ADD_FAILURE(); });
    // The caller leaves while the download is still under way. Its callback must not run, yet the
    // popup must close although nobody is left to be answered.
    screen.cancelAll();
    advance(3s);
    EXPECT_FALSE(networkAlertIsUp());
    EXPECT_FALSE(manager().loadingPopup().active());
}

TEST_F(Downloads, OpeningAPlaylistKeepsAskingForItsListBehindOneAlert) {
    runPass();
    services().setDown(true);
    int answers = 0;
    // Two callers wait for the same song list. They share one alert, and each gets its song once
    // the service is back.
    game().switchCategory(owner(), 2, [&](const Song& song) { answers += song ? 1 : 0; });
    game().getCurrentSong(owner(), [&](const Song& song) { answers += song ? 1 : 0; });
    ASSERT_TRUE(advanceUntil([this] { return networkAlertIsUp(); }));

    services().setDown(false);
    answerAlert("Ok");
    advance(4s);
    EXPECT_FALSE(networkAlertIsUp());
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(game().currentAnswer, "BEETHOVEN");
}

TEST_F(Downloads, APlaylistThatFailsInTheBackgroundIsSparedSilentlyAndHoldsUpNoOther) {
    // Playlist 2 fails at its song list and playlist 3 at its previews, two different stages,
    // while playlist 4 is healthy and has to get through.
    services().script(songsRequest("2"), {.status = 503});
    services().script("/catalogue/files/3/musics/", {.status = 503});
    runPass();
    for (const char* id : {"2", "3", "4"}) playlist(id).state.unlocked = true;
    advance(120s);

    EXPECT_FALSE(networkAlertIsUp());
    EXPECT_TRUE(hasDocument("songs/4/musics/preview_405.mp3"));
    // At most eight requests in two minutes means that failed work pauses between attempts instead
    // of repeating at once.
    EXPECT_LE(requestsTo(songsRequest("2")), 8U);
    EXPECT_LE(requestsTo("/catalogue/files/3/musics/preview_"), 8U);

    services().clearScripts();
    // The failed playlists must be picked up again within about a minute of the service's return,
    // with no restart or player action.
    advance(62s);
    EXPECT_TRUE(hasDocument("songs/2/musics/preview_205.mp3"));
    EXPECT_TRUE(hasDocument("songs/3/musics/preview_305.mp3"));
}

TEST_F(Downloads, ASaveThatTheDiskRefusesSaysSoAndKeepsTheEarlierProgress) {
    runPass();
    const auto earlier = readDocument(progressFile);
    playlist("2").state.unlocked = true;
    disk().failWrites();
    EXPECT_FALSE(manager().saveCategoriesState());
    // The earlier progress must still be whole, so a failed write may not have emptied or half
    // replaced it.
    EXPECT_EQ(readDocument(progressFile), earlier);
}

TEST_F(Downloads, AHugeCatalogueLoads) {
    ownPlaylist(numberedSongs(2000));
    // Two records are there already, so the generated ids run from p2 to p499 and the total is
    // 500.
    Json::Array records{playlistRecord("1"), playlistRecord("mine")};
    while (records.size() < 500) records.push_back(playlistRecord("p" + std::to_string(records.size())));
    servePlaylists(records);
    runPass();

    EXPECT_EQ(open("mine"), "s1");
    EXPECT_EQ(nextLevel(), "s2");
    EXPECT_TRUE(playlist("p499").state.gotThumb);
    EXPECT_EQ(readJson(progressFile).members().size(), 500U);
}

TEST(RunSteps, StepsThatAnswerAtOnceDoNotDeepenTheStack) {
    int steps = 0;
    int endings = 0;
    Callback late;
    runSteps(
        [&](const Callback& next) {
            if (++steps == 500'000) return false;
            // Step 10 keeps next instead of calling it, so runSteps returns with the work
            // suspended. Other steps call next from inside themselves, which would nest half a
            // million calls deep if each one started the following step directly.
            steps == 10 ? void(late = next) : next();
            return true;
        },
        [&] { ++endings; });
    EXPECT_EQ(steps, 10);

    // Calling the kept callback resumes at step 11. The exchange empties the variable first, so it
    // no longer holds the callback while the steps run.
    std::exchange(late, {})();
    EXPECT_EQ(steps, 500'000);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace game
