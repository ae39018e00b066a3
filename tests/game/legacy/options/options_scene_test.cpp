/*
 * Drives the options screen of the earlier game: resetting a playlist, switching sounds off,
 * reaching support, going back and changing the language. The fixture first gives the first
 * playlist some progress, so that a reset or a new language has something to wipe. A language is
 * changed through the list on the screen and the alert that follows. The later tests trace an
 * unlocked playlist through that change, with a new catalogue, a killed app and a reordered list.
 */
#include "game/legacy/options/options_scene.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "engine/device/dialogs.hpp"
#include "game/legacy/earlier_screens_test.hpp"

namespace game::legacy {
namespace {

using testing::Contains;

struct EarlierOptions : EarlierScreensTest {
    /// The first playlist at level 3, with its first two songs played.
    void makeProgress() {
        skipTutorial();
        loadCatalogue();
        earlier().downloader.freeContent(1, 1);
        earlier().downloader.freeContent(1, 2);
        saved().level[1] = 3;
        // A saved board for the first playlist, so that finding it empty after a reset means
        // something.
        saved().aCryp[1] = {{.RackId = 1}};
    }

    void changeLanguage(std::string_view language) {
        enterOptions();
        // The cast to a reference throws if the scene found is of another type, which fails the
        // test at once.
        dynamic_cast<OptionsScene&>(*kit().scenes.find(optionsSceneName)).CreateLangList().showList();
        advance(300ms);
        tapText(language);
        answerAlert("Ok");
    }
};

TEST_F(EarlierOptions, ResetsThePlaylistOnlyOnceConfirmed) {
    makeProgress();
    enterOptions();
    EXPECT_EQ(earlier().session.currentSceneName, ScreenTag::Options);

    tapText(text("reset_level"));
    answerAlert(text("valide_reset_cancel"));
    EXPECT_EQ(saved().level[1], 3);

    tapText(text("reset_level"));
    answerAlert(text("valide_reset_ok"));
    EXPECT_EQ(scene(), scene_names::game);
    EXPECT_TRUE(saved().aCryp[1].empty());
    // Read from the saved file, so the reset has to have been written and not just applied in
    // memory. The levels are stored as text, with the first playlist's at the front.
    EXPECT_THAT(*readJson("quiz_profil")["level"].text(), testing::StartsWith("[1,"));
    EXPECT_EQ(readJson("quiz_index1")["fiche"]["101"]["used"], Json(false));
}

TEST_F(EarlierOptions, AResetSetsTheFirstLevelUpOnAnExistingBoardAndSavesIt) {
    makeProgress();
    saved().aCryp.clear();
    earlier().chooser.LoadContent();
    enterGame();
    // Makes sure that the board holds the song of level 3 beforehand; otherwise the change to the
    // first level's song below would show nothing.
    ASSERT_EQ(saved().currentQ, "Old MacDonald");

    earlier().reset.resetLevel(1);
    advance(1s);
    const Json profile = readJson("quiz_profil");
    EXPECT_EQ(profile["currentQ"], Json("Oh Susanna"));
    // Nine entries, as many as "Oh Susanna" has letters: 2 + 7.
    EXPECT_THAT(profile["rack"].items(), testing::SizeIs(9));
}

TEST_F(EarlierOptions, TheSwitchSilencesTheCoinsAndBringsThemBack) {
    enterOptions();
    // The spot lies 16 left of the centre. Its colour tells the two states apart, and adding 32
    // gives the matching spot 16 right of the centre.
    const Point leftEnd = findImage("contour_switch.png").bounds().centre() - Point{16, 0};
    const Color on = colorAt(leftEnd);

    tapImage("btn_switch.png");
    advance(300ms);
    EXPECT_NE(colorAt(leftEnd), on);
    earlier().coins.AddCredits(1);
    // Adding a coin is what would sound on channel 1, so the channel must stay idle while the
    // switch is off.
    EXPECT_FALSE(audio().isBusy(1));

    tap(leftEnd + Point{32, 0});
    advance(300ms);
    EXPECT_EQ(colorAt(leftEnd), on);
    earlier().coins.AddCredits(1);
    EXPECT_EQ(audio().soundOn(1), kit().sounds.coin);
}

TEST_F(EarlierOptions, LeadsToSupportAndToTheMakersPage) {
    enterOptions();
    EXPECT_FALSE(shows(text("back")));

    tapText("Like us on Facebook");
    EXPECT_THAT(openedUrls(), Contains(settings().makerSocialPageUrl));
    // Opening the link leaves the app, so it has to come back before the next tap.
    resume();

    tapText(text("btn_report"));
    ASSERT_EQ(mails().size(), 1U);
    EXPECT_EQ(mails()[0].to, settings().supportAddress);
}

TEST_F(EarlierOptions, EachOfAnAppleDevicesBackControlsLeadsHome) {
    setup().device = "iphone5";
    for (const Point control : {Point{16, 22}, Point{40, 24}, Point{40, 5}}) {
        // Entered anew for each point, since every tap that works leaves the scene.
        enterOptions();
        tap(control);
        advance(500ms);
        EXPECT_EQ(scene(), scene_names::menu);
    }
}

TEST_F(EarlierOptions, ANewLanguageStartsOverButKeepsWhatWasUnlocked) {
    makeProgress();
    earlier().library.playlistAt(3)->locked = false;
    changeLanguage("Deutschland");
    EXPECT_FALSE(hasDocument("coverPop9.png"));
    EXPECT_FALSE(earlier().library.playlistAt(3)->locked);
    // Forgotten here so that the count at the end covers only what the new import fetches.
    services().forgetRequests();

    importCatalogue();
    EXPECT_EQ(scene(), scene_names::menu);
    EXPECT_EQ(saved().level[1], 1);
    // The second playlist was never unlocked: the change keeps unlocked playlists and does not
    // open others.
    EXPECT_TRUE(earlier().library.playlistAt(2)->locked);
    EXPECT_FALSE(earlier().library.playlistAt(3)->locked);
    EXPECT_EQ(services().targets("/catalogue/files/3/preview.mp3").size(), 1U);
}

TEST_F(EarlierOptions, WhatWasUnlockedBeforeANewLanguageStaysUnlockedWhenTheAppIsKilled) {
    makeProgress();
    earlier().library.playlistAt(3)->locked = false;
    changeLanguage("Deutschland");
    // Killed before the new catalogue is imported, so the unlocking must already be in the saved
    // state.
    kill();
    launch();

    ASSERT_THAT(saved().Categories, testing::SizeIs(6));
    // Categories counts from 0 and playlistAt from 1, so index 2 is the third playlist.
    EXPECT_FALSE(saved().Categories[2].locked);
    EXPECT_TRUE(saved().Categories[1].locked);
    EXPECT_EQ(saved().level[1], 1);
}

TEST_F(EarlierOptions, WhatWasUnlockedBeforeANewLanguageFollowsItsPlaylistToWhereverTheCatalogueNowListsIt) {
    makeProgress();
    earlier().library.playlistAt(3)->locked = false;
    Json::Array playlists = readJson("qcat")["categories"].items();
    ASSERT_THAT(playlists, testing::SizeIs(6));
    // Indices 2 and 3 are positions 3 and 4. The playlist with id "3" moves to position 4, and its
    // unlocking must follow the id, not the position.
    std::swap(playlists[2], playlists[3]);
    // Scripted before the language changes, so that the catalogue fetched afterwards is the
    // reordered one.
    services().script("/catalogue/api/get_categories/",
                      {.body = Json::object({{"categories", Json::array(std::move(playlists))}}).dump()});
    changeLanguage("Deutschland");
    importCatalogue();

    const ListedPlaylist& third = *earlier().library.playlistAt(3);
    const ListedPlaylist& fourth = *earlier().library.playlistAt(4);
    EXPECT_EQ(third.id, "4");
    EXPECT_TRUE(third.locked);
    EXPECT_EQ(fourth.id, "3");
    EXPECT_FALSE(fourth.locked);
}

TEST_F(EarlierOptions, ASwitchTakesOnlyWholeNumbersAsItsTag) {
    bool setting = false;
    CustomSwitch control(kit(), setting);
    // An empty result means that the tag was accepted; a refusal returns the message and leaves
    // the old tag, 2, in place.
    EXPECT_EQ(control.setTag(2), std::nullopt);
    EXPECT_EQ(control.setTag(1.5), "'value' must be an integer");
    EXPECT_EQ(control.tag(), 2);
}

}  // namespace
}  // namespace game::legacy
