/*
 * Follows the earlier game screen across levels, scenes and restarts: winning, skipping, failed
 * downloads, saved boards and gifts from notifications. Tests play through the taps of the shared
 * fixture, and reach into the saved profile, the session flags and the scripted store and network
 * to set up what a tap cannot. Saved data outlives restart(), which is how a board is shown to
 * come back, and simulated time moves only through the advancing helpers, so the waits decide
 * which stage of an animation or download is seen.
 */
#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/game/achievements.hpp"
#include "game/legacy/game/spelling.hpp"

namespace game::legacy {
namespace {

class EarlierGame : public Spelling {
protected:
    void comeBackAnotherDay() {
        restart();
        advance(1s);
        enterGame();
    }

    void notify(int slot) {
        saved().IDNotifCallback = slot;
        // Saving before the notification is emitted puts the promised slot and the letters played
        // so far into the save, from which a gift may restore the board.
        earlier().saves.SaveData();
        platform().events.notification.emit({.custom = Json::object({{"id", 3}})});
        advance(1s);
    }

    /// As if the app had been started again.
    void allowAnotherGift() { earlier().session.IsNotifUpped = false; }

    /// The next level's excerpt has gone, and the network brings it back as `reply`: the loading panel
    /// closes and the player is told.
    void awaitTheNextExcerptFailing(desktop::ScriptedReply reply) {
        earlier().game.screen->onNextBtnRelease();
        advance(200ms);
        // The reply has to be scripted before the file is removed, or the fetch of the missing
        // excerpt could meet the ordinary answer.
        services().script("/catalogue/files/1/musics/preview", std::move(reply));
        tapNamed("continue");
        // Read only after the move to the next level, so that currentId names the next song and
        // not the one just played.
        removeDocument(documents::excerpt(saved().currentId.value()).name);
        advance(2s);
        EXPECT_FALSE(earlier().loadingPopup.isOpen());
        EXPECT_THAT(systemTexts(), testing::Contains(text("internet_failure")));
        answerAlert(text("ok"));
        EXPECT_TRUE(kit().currentPopUp.empty());
    }

    /// Once the record is at rest, a tap on it: the first fetches a missing excerpt again.
    void tapTheRecordAtRest() {
        const MusicManager& player = earlier().mManager;
        // The wait is bounded at 11 s of simulated time, and ASSERT leaves the helper without
        // tapping if the record never comes to rest.
        ASSERT_TRUE(advanceUntil([&] { return player.phase() == MusicManager::Phase::AtRest; }, 11s));
        push("vinyl_disc");
    }
};

TEST_F(EarlierGame, WinningLeadsToTheNextSongWhichStartsByItself) {
    play();
    for (const int level : {2, 3, 4, 5}) {
        const std::string before = saved().currentQ;
        solve();
        tapNamed("continue");
        advance(200ms);
        EXPECT_EQ(boardText().size(), 12U);
        advance(1s);
        EXPECT_NE(saved().currentQ, before);
        EXPECT_EQ(rackText(), std::string(spelling(saved().currentQ).size(), '_'));
        EXPECT_EQ(saved().level[1], level);
        // Read from the stored document, which shows that the new song has been written and not
        // just changed in memory.
        EXPECT_EQ(readJson("quiz_profil")["currentQ"].text(), saved().currentQ);
        // The premium offer greets the fifth level.
        EXPECT_EQ(earlier().mManager.playing(), level != 5) << level;
    }
    // Four wins at 3 coins each on top of the 1000 that play() gives.
    EXPECT_EQ(coins(), 1012);
}

TEST_F(EarlierGame, ThePlaylistsLastSongLeadsHomeInSilence) {
    play();
    // With the list cut to a single song, the win leaves no next one to go to.
    earlier().library.Songs["1"].resize(1);
    solve();
    push("continue");
    advance(1s);
    EXPECT_EQ(scene(), game::scene_names::menu);
    EXPECT_FALSE(earlier().mManager.playing());
}

TEST_F(EarlierGame, RunningOutOfSongsOfflineSaysSoAndLeadsHome) {
    play();
    earlier().connection.isReachable = false;
    // Four songs can be played without the network, the current one included, so the fourth win is
    // the one that finds nothing to follow.
    for (int songsOnDevice = 4; songsOnDevice > 0; --songsOnDevice) {
        solve();
        push("continue");
    }
    EXPECT_TRUE(shows(text("no_level")));
    EXPECT_FALSE(earlier().mManager.playing());
    pressBack();
    advance(1s);
    EXPECT_EQ(scene(), game::scene_names::menu);
}

TEST_F(EarlierGame, OnlyAPaidSkipWinsTheLevel) {
    play();
    // The store is deaf during the current tutorial.
    kit().profile.endTutorial();
    machine().store().script().answer = Transaction::State::Cancelled;
    push("nextLevelBtn");
    // The click is reported even though the purchase is then cancelled.
    EXPECT_TRUE(sent("click:nextlevel"));
    EXPECT_FALSE(won());

    machine().store().script().answer = Transaction::State::Purchased;
    push("nextLevelBtn");
    EXPECT_TRUE(won());
    EXPECT_EQ(machine().store().requested().back(), inapps::at(kit().config, inapps::skipSong).id);
    push("continue");
    EXPECT_EQ(saved().level[1], 2);
}

TEST_F(EarlierGame, AnExcerptThatFailsToArriveLeavesThePlayerFreeToTryAgainOrGoBack) {
    setup().device = "iphone5";
    play();
    awaitTheNextExcerptFailing({.delay = 300ms, .cutShort = true});

    services().clearScripts();
    tapTheRecordAtRest();
    // The first tap only fetches the excerpt, now that the scripted failure is cleared; the second
    // one plays it.
    EXPECT_TRUE(kit().currentPopUp.empty());
    tapTheRecordAtRest();
    EXPECT_TRUE(audio().isBusy(earlier().mManager.currentChannel()));

    push("btn_back");
    EXPECT_NE(scene(), gameSceneName);
}

TEST_F(EarlierGame, AnExcerptThatKeepsArrivingTooSmallIsToldAsAFailedDownload) {
    setup().device = "iphone5";
    play();
    // The download completes, but its body is a short text instead of music. Unlike a transfer cut
    // short, this also marks the connection as corrupted.
    awaitTheNextExcerptFailing({.body = "Sign in to this network", .delay = 300ms});
    EXPECT_TRUE(earlier().connection.CORRUPTED_CONNECTION);

    services().clearScripts();
    tapTheRecordAtRest();
    tapTheRecordAtRest();
    EXPECT_TRUE(audio().isBusy(earlier().mManager.currentChannel()));
}

TEST_F(EarlierGame, TheCellsPopInOneByOneAndLeavingMeanwhileLosesNone) {
    play();
    solve();
    earlier().game.screen->onNextBtnRelease();
    advance(300ms);
    // Only 4 of the 12 cells have popped in after 300 ms, and the jokers stay hidden until the
    // rest have come.
    EXPECT_EQ(boardText().size(), 4U);
    EXPECT_FALSE(showsNamed("revealButton"));

    enterOptions();
    advance(2s);
    enterGame();
    // The two seconds spent on the options screen do not complete the board; the remaining cells
    // come in after the return.
    EXPECT_LT(boardText().size(), 12U);
    advance(1s);
    EXPECT_EQ(boardText().size(), 12U);
    EXPECT_TRUE(showsNamed("revealButton"));
}

TEST_F(EarlierGame, TheBackButtonSavesABoardThatARestartRestores) {
    setup().device = "iphone5";
    play();
    spell("OH");
    reveal();
    removeLetters();
    push("vinyl_disc");
    const std::string rack = rackText();
    const std::string board = boardText();

    push("revealButton");
    // The reveal popup is open, so the back button beneath it does nothing until the popup is
    // closed.
    push("btn_back");
    EXPECT_EQ(scene(), gameSceneName);
    push("btn_close");
    push("btn_back");
    EXPECT_NE(scene(), gameSceneName);
    EXPECT_FALSE(earlier().mManager.playing());

    comeBackAnotherDay();
    EXPECT_EQ(rackText(), rack);
    EXPECT_EQ(boardText(), board);
    // O and H were played into slots 1 and 2, so the last filled slot holds the revealed letter.
    // The found index counts from 0 and slots from 1: a rack of OHS______ gives index 2, hence
    // slot 3.
    EXPECT_EQ(letterIn(static_cast<int>(rack.find_last_not_of('_')) + 1).fill(), green);

    // The tiles that were removed before stay counted.
    removeLetters();
    // The answer has 9 letters and 3 are in the rack, so 6 tiles are left once the last filler has
    // gone.
    EXPECT_EQ(boardText().size(), 6U);
    EXPECT_EQ(findNamed("giftButton").alpha(), 0.5);
}

TEST_F(EarlierGame, ABoardSavedWithItsAnswerGoesStraightOn) {
    play();
    spell("OHSUSANNA");
    // spell() returns before the verdict, so the save holds a full, right rack on a level not yet
    // won.
    earlier().saves.SaveData();
    comeBackAnotherDay();
    EXPECT_FALSE(won());
    EXPECT_EQ(boardText().size(), 12U);
}

TEST_F(EarlierGame, ANotificationRevealsThePromisedSlotForFreeThreeTimesALevel) {
    play();
    spell("OX");
    notify(4);
    EXPECT_EQ(rackText(), "OX_U_____");
    notify(2);
    EXPECT_EQ(rackText(), "OX_U_____") << "once a run";

    allowAnotherGift();
    notify(2);
    // The wrong X in slot 2 gives way to H and goes back to its place on the board.
    EXPECT_EQ(rackText(), "OH_U_____");
    EXPECT_EQ(boardText(), "SSANNAXYZ");
    allowAnotherGift();
    notify(1);
    // O was already right in slot 1, so this gift only fixes it there. It still counts as the
    // third of the level.
    EXPECT_EQ(letterIn(1).fill(), green);

    allowAnotherGift();
    notify(3);
    // A fourth gift leaves slot 3 empty.
    EXPECT_EQ(rackText(), "OH_U_____");
    EXPECT_EQ(coins(), 1000);
}

TEST_F(EarlierGame, AGiftOnEnteringRestoresTheSaveOverLaterMoves) {
    play();
    spell("OH");
    saved().IDNotifCallback = 9;
    earlier().saves.SaveData();
    push("slot_1");
    push("slot_2");
    spell("XYO");

    enterOptions();
    earlier().onNotification();
    enterGame();
    advance(1s);
    // The saved OH is back in place of XYO, and the gift adds the ninth letter. It uses the first
    // A tile, which is why the A still on the board stands after both Ns.
    EXPECT_EQ(rackText(), "OH______A");
    EXPECT_EQ(boardText(), "SUSNNAXYZ");
}

TEST_F(EarlierGame, LookingRoundTheTutorialsLevelLeavesTheSaveAsItWas) {
    // Before any catalogue, the saved lists have entries for no playlist.
    launch();
    earlier().saves.setDefaultDBTUTO();
    ASSERT_TRUE(earlier().chooser.LoadContent());
    saved().SaveProfile();
    const auto before = readDocument("quiz_profil");

    kit().scenes.gotoScene(gameSceneName);
    advance(500ms);
    push("fake_play_btn");
    ASSERT_TRUE(earlier().mManager.playing());
    earlier().saves.LaunchNotifications();
    kit().scenes.gotoScene(optionsSceneName);
    advance(500ms);
    // Saving again after the visit would write out any change the screen had made to the profile,
    // so equal documents show that it made none.
    saved().SaveProfile();
    EXPECT_EQ(readDocument("quiz_profil"), before);
}

TEST_F(EarlierGame, TheFirstScratchSlidesItsBannerIn) {
    FirstScratch(owner(), kit(), earlier().identity);
    EXPECT_FALSE(shows(text("custom_new_achieve")));
    advance(500ms);
    EXPECT_TRUE(shows(text("custom_new_achieve")));
}

}  // namespace
}  // namespace game::legacy
