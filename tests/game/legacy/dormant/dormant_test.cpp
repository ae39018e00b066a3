#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_game_network.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "desktop/system/stored_notifications.hpp"
#include "engine/core/calendar.hpp"
#include "game/legacy/dormant/ad_listeners.hpp"
#include "game/legacy/dormant/fb_pipe.hpp"
#include "game/legacy/dormant/game_network_login.hpp"
#include "game/legacy/dormant/helpers.hpp"
#include "game/legacy/dormant/migration.hpp"
#include "game/legacy/dormant/on_key_event.hpp"
#include "game/legacy/dormant/store_listener.hpp"
#include "game/legacy/dormant/toast.hpp"
#include "game/legacy/earlier_screens_test.hpp"
#include "game/legacy/file_names.hpp"
#include "game/online/ads_adapter.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

struct Dormant : EarlierScreensTest {
    // Time passes first so that the alert can appear, and again afterwards so that the reply can
    // reach the code that asked.
    void answer(std::string_view button) {
        advance(200ms);
        answerAlert(button);
        advance(200ms);
    }
};

TEST_F(Dormant, TheStoreListenerSavesWhatItCreditsAndFinishesEveryTransaction) {
    EarlierScreens& screens = earlier();
    StoreListener listener(kit(), app().shop(), screens.coins, screens.offers, screens.game, screens.saves);
    listener.LoadStore();
    auto& store = machine().store();
    skipTutorial();

    for (const char* product : {"credit350", "credits720", "premiumPL", "mystery"}) {
        // The first three products add 350, 720 and 500 credits, the last of them with premium.
        // The unknown one leads to an alert and adds nothing, yet its transaction is finished too.
        store.report(product, Transaction::State::Purchased);
    }
    store.report("credit2000", Transaction::State::Cancelled);
    advance(200ms);
    EXPECT_EQ(readJson("quiz_profil")["credits"], Json(30000 + 350 + 720 + 500));
    EXPECT_TRUE(saved().IsPremiumEnabled);
    EXPECT_THAT(systemTexts(), Contains("Unknown Inapp"));
    EXPECT_THAT(store.unfinished(), IsEmpty());

    // With the tutorial flag up, the purchase is still unfinished one frame after it is reported.
    saved().TUTORIAL_FLAG = true;
    store.report("credit350", Transaction::State::Purchased);
    nextFrame();
    EXPECT_THAT(store.unfinished(), SizeIs(1));
}

TEST_F(Dormant, TheGameNetworkIsJoinedWhereThereIsOne) {
    const std::pair<const char*, std::string> networks[]{
        {"iphone5", "gamecenter"}, {"android", "google"}, {"amazon", ""}};
    for (const auto& [device, network] : networks) {
        setup().device = device;
        // The device is read anew at a restart, so each round needs one before it logs in.
        restart();
        GameNetworkLogin login(kit(), earlier().identity);
        login.ConnectToGameNetwork();
        advance(1s);
        EXPECT_EQ(machine().gameNetwork().name(), network);
        // Where there is no network, as on the amazon device, the login must end quietly with the
        // flag still false.
        EXPECT_EQ(earlier().identity.loggedIntoGC, !network.empty());
    }
}

TEST_F(Dormant, TheBackKeyClosesAPopupOrElseAsksToQuit) {
    const auto back = [this] {
        onKeyEvent(kit(), earlier().session, earlier().game, earlier().quitPopup, {"back"});
        advance(200ms);
    };
    back();
    EXPECT_TRUE(shows(text("quit")));
    // With the quit popup open, the same key closes it instead of asking again.
    back();
    EXPECT_FALSE(shows(text("quit")));

    earlier().session.currentSceneName = ScreenTag::Game;
    back();
    tapText(text("yes"));
    // A full second gives an exit the time to happen. Saying yes during a level must not close the
    // app, while from the menu it does.
    advance(1s);
    EXPECT_FALSE(exitRequested());

    earlier().session.currentSceneName = ScreenTag::Menu;
    back();
    tapText(text("yes"));
    EXPECT_TRUE(exitRequested());
}

TEST_F(Dormant, ThePipeLogsInFirstAndPaysOnlyForEnoughFriendsOrAPost) {
    FbPipe pipe(kit(), app().shop(), earlier().coins);
    pipe.invite(3);
    answer("Sign in");
    // The label contains a no-break space, and the button is looked up by its exact text.
    answer("Pick 2\u00a0friends");
    // Two friends were picked out of three, so the message names the one still lacking.
    EXPECT_TRUE(shows(fillPlaceholder(text("failed_invite"), 1)));
    tapText(text("ok"));

    pipe.share("Listen!");
    answer("Cancel");
    EXPECT_TRUE(shows(text("failed_share")));
    EXPECT_EQ(saved().credits, 30000);

    // The sign-in is not asked for again: the pipe is already logged in from the first invitation.
    pipe.invite(3);
    answer("Pick 3\u00a0friends");
    pipe.share("Listen!");
    answer("Post");
    // The failed invitation and the cancelled post paid nothing. The complete invitation and the
    // post together bring 20 credits.
    EXPECT_EQ(saved().credits, 30020);
    EXPECT_EQ(machine().socialNetwork().posts().at(0).link, settings().playStoreUrl);
    // The session token must not turn up in the printed output.
    EXPECT_FALSE(printed("sample-session-token"));
}

TEST_F(Dormant, ASongPlayedInTheFirstVersionArrivesAsPlayed) {
    loadCatalogue();
    writeDocument("quiz_index", R"({"fiche": {"7": {"used": true}, "8": {"used": false}}})");
    // The migration pairs new song ids with old ones, reads the old index and removes it. Its
    // result is handed to the downloader, which uses it when a file is checked, so this assignment
    // has to come before the checks below.
    earlier().downloader.playedBefore =
        LaunchMigration(kit(), {{.musicId = "102", .oldID = "7"}, {.musicId = "103", .oldID = "8"}});
    EXPECT_FALSE(hasDocument("quiz_index"));

    earlier().downloader.checkFreshFile(1, 2);
    earlier().downloader.checkFreshFile(1, 3);
    // Song 102 takes over the used mark of old song 7. Song 103 stays unplayed, because old song 8
    // was.
    EXPECT_TRUE(earlier().library.ficheAt(1, "102")->used);
    EXPECT_FALSE(earlier().library.ficheAt(1, "103")->used);
}

TEST_F(Dormant, OldExcerptsAreDeletedOnlyForPairedSongsWithPlainIds) {
    for (const char* name : {"7.mp3", "8.mp3", "9.mp3", "songs/6.mp3"}) writeDocument(name, "music");
    // Just 7 meets all the conditions: its record has the file, the reply pairs it with a new id,
    // and the id is plain. 8 lacks the file, 9 lacks the pair, and songs/6 contains a slash that
    // would lead into a folder.
    const Json records = *Json::parse(
        R"({"7": {"rsc": true}, "8": {"rsc": false}, "9": {"rsc": true}, "songs/6": {"rsc": true}})");
    const Json reply = *Json::parse(R"({"elements": [{"deezerID": 7, "spotifyID": "a"},
        {"deezerID": 8, "spotifyID": "b"}, {"deezerID": 9}, {"deezerID": "songs/6", "spotifyID": "c"}]})");
    LaunchMigration(kit().files, records, reply);

    EXPECT_FALSE(hasDocument("7.mp3"));
    for (const char* name : {"8.mp3", "9.mp3", "songs/6.mp3"}) EXPECT_TRUE(hasDocument(name)) << name;
}

TEST_F(Dormant, TheExcerptWaitsForAnInterstitialToClose) {
    skipTutorial();
    enterGame();
    MusicManager& player = earlier().mManager;
    player.pause();
    AdListeners listeners(kit(), earlier().connection, player);

    listeners.onInterstitial(AdListeners::Interstitial::Shown);
    // An ad that becomes available while the interstitial is open must not start the music under
    // it.
    listeners.onFullscreenAd({.type = MediationEvent::Type::HaveAd});
    EXPECT_EQ(player.phase(), MusicManager::Phase::AtRest);
    // The back key is refused while the interstitial is open and works again after it has closed.
    EXPECT_FALSE(onKeyEvent(kit(), earlier().session, earlier().game, earlier().quitPopup, {"back"}));

    listeners.onInterstitial(AdListeners::Interstitial::Closed);
    EXPECT_EQ(player.phase(), MusicManager::Phase::SwingingOn);
    EXPECT_TRUE(onKeyEvent(kit(), earlier().session, earlier().game, earlier().quitPopup, {"back"}));

    player.pause();
    // When there is no ad to show, no closing event will follow, so the music has to start again
    // from this event.
    listeners.onFullscreenAd({.type = MediationEvent::Type::ShowingEmpty});
    EXPECT_EQ(player.phase(), MusicManager::Phase::SwingingOn);
}

TEST_F(Dormant, AFullscreenAdThatWasReportedIsShownBeforeTheFourthLevel) {
    skipTutorial();
    enterGame();
    AdListeners listeners(kit(), earlier().connection, earlier().mManager);
    // The listener is connected before the placement is created, so it hears the report that an ad
    // is there. The screen shows an ad only after such a report.
    kit().ads.startMediation(owner(), {}, [&](const auto& event) { listeners.onFullscreenAd(event); });
    kit().ads.createFullscreenPlacement(fullscreenPlacement);
    kit().ads.startAutoReload(fullscreenPlacement);
    ASSERT_TRUE(advanceUntil([this] { return earlier().connection.lastFullscreenEvent.has_value(); }));

    for (const int level : {3, 4}) {
        saved().level[1] = level;
        earlier().game.screen->nextCall(Continuation::Button);
        advance(500ms);
        // Level 3 goes on without an ad; level 4 opens the sheet.
        EXPECT_EQ(showsNamed("sheet"), level == 4);
    }
}

TEST_F(Dormant, AFadeTakesTwoChannelsDownAndStopsAtSilence) {
    const Sound music = kit().audio.loadStream(shipped::excerpt("101"));
    for (const Channel channel : {5, 6, 7}) audio().play(music, {.channel = channel});
    // Channel 5 is named, and 6 fades along with it. Channel 7 is there to show that the fade
    // reaches no further.
    soundEvolve(owner(), kit(), 5, VolumeChange::Down);
    advance(275ms);
    // About halfway through, the volume is near 0.5; the tolerance leaves room for where the fade
    // stands at that moment.
    EXPECT_NEAR(audio().volume(6), 0.5, 0.11);
    advance(1s);
    EXPECT_EQ(std::tuple(audio().volume(5), audio().volume(6), audio().volume(7)), std::tuple(0, 0, 1));
}

TEST_F(Dormant, OnlyAShortAndroidScreenGetsBands) {
    for (const auto& [device, banded] :
         {std::pair{"android", true}, {"android-tall", false}, {"ipad", false}}) {
        setup().device = device;
        restart();
        EXPECT_EQ(static_cast<bool>(addBlackBorder(kit())), banded) << device;
    }
}

TEST_F(Dormant, TheReminderFallsDueInTheEveningAndPromisesTheFirstLetter) {
    skipTutorial();
    enterGame();
    saved().CatTouchedOnce = true;
    earlier().saves.LaunchNotifications();
    // Moves the clock on, so the later calls plan from another hour than the first.
    skipAhead(7h);
    saved().NbRevealNotif[1] = 1;
    earlier().saves.LaunchNotifications();
    saved().NbRevealNotif[1] = 3;
    earlier().saves.LaunchNotifications();

    const auto pending = machine().notifications().pending();
    // Three calls leave two reminders, so repeated calls do not pile them up.
    ASSERT_THAT(pending, SizeIs(2));
    const LocalTime first = localTime(pending[0].due);
    // Counted from day 15, the first falls on day 18 at 20:01 and the second on day 23.
    EXPECT_EQ(std::tuple(first.day, first.hour, first.minute), std::tuple(15 + 3, 20, 1));
    EXPECT_EQ(localTime(pending[1].due).day, 15 + 7 + 1);
    // "Oh Susanna" has nine letters: the O is given away and eight blanks follow.
    EXPECT_THAT(pending[0].notification.alert, testing::EndsWith("commence par O _ _ _ _ _ _ _ _ "));
}

TEST_F(Dormant, AToastGoesWhenItsTimeIsUp) {
    launch();
    const Group message = toast::create(owner(), display(), "Saved", 1s);
    advance(1s);
    // The toast is still visible when its second is up, and goes within the next 300ms, after
    // which the handle no longer refers to a living group.
    EXPECT_TRUE(shows("Saved"));
    advance(300ms);
    EXPECT_FALSE(message);
}

}  // namespace
}  // namespace game::legacy
