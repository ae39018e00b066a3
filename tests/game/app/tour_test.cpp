// Walks every screen and popup on each device and in each language, and checks that its texts can be read.
#include <future>

#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_words.hpp"
#include "game/catalogue/category.hpp"
#include "game/catalogue/download_manager.hpp"
#include "game/shop/kx_invite_friends.hpp"
#include "game/shop/shopping.hpp"
#include "support/in_sight.hpp"
#include "support/legibility.hpp"
#include "support/touring.hpp"

namespace game {
namespace {

// The steps are methods of one long walk: each leaves the app where the next one begins, so they
// cannot be reordered freely.
class Tour : public support::Touring<support::Shopping> {
protected:
    std::string word(const std::string& key) { return app().kit().words.getText(key); }
    /// What the system's sheets say on this device.
    const desktop::SheetWords& sheetWords() { return desktop::SheetWords::of(platform().device.language); }
    /// As the catalogue names it for this device's country.
    std::string playlistName(int position) { return app().downloadManager().getCategory(position)->name; }

    // The sheet stays open after this; the caller answers it, or it would cover the next stop.
    void lookAtSheet(const std::string& stop) {
        advance(300ms);
        look("sheet_" + stop, showsNamed("sheet"));
    }

    void close() {
        pressBack();
        advance(600ms);
    }

    /// The rack keeps clear of the buttons beside it, and the skip button's word of its chevrons.
    void lookAtRack(const std::string& stop, bool arrived) {
        look(stop, arrived);
        // Starting from the first slot, the box grows until it encloses every slot, on however
        // many lines the rack stands.
        Bounds rack = slot(1).bounds();
        for (const Object& part : allNamed("rack_part")) {
            const Bounds slot = part.bounds();
            rack = {std::min(rack.left, slot.left), std::min(rack.top, slot.top),
                    std::max(rack.right, slot.right), std::max(rack.bottom, slot.bottom)};
        }
        for (const char* button : {"duration_button", "next_button"}) {
            const Bounds near = findNamed(button).bounds();
            // This is the vertical gap, whichever of the two is on top. With the rack at 100 to
            // 140 and a button at 150 to 180 it is max(10, -80) = 10, which is too little. When
            // they overlap in height both numbers are negative, even if they stand side by side.
            EXPECT_GE(std::max(near.top - rack.bottom, rack.top - near.bottom), 12) << stop << ": " << button;
        }
        EXPECT_GE(findNamed("next_icon").bounds().left - findNamed("next_txt").bounds().right, 6) << stop;
    }

    /// Three songs, whose answers take one, two and three lines. The last has the longest names there are.
    void shortenFirstPlaylist() {
        // The first two songs stay as shipped, which later steps rely on: Oh Susanna for the
        // hints, then the eleven letters that begin with JINGLEB. The list has to be written
        // before the first launch reads it.
        const Json shipped = files().readJson("songs/1/songs_list")["elements"];
        Json::Array songs(shipped.items().begin(), shipped.items().begin() + 3);
        songs.back().set("answer", "Hello Mary Lou");
        songs.back().set("type", "artist");
        songs.back().set("title", "Hall of the Mountain King");
        songs.back().set("artist", "Wolfgang Amadeus Mozart");
        writeJson("songs/1/songs_list", Json::object({{"elements", Json::array(std::move(songs))}}));
    }

    void firstLaunch() {
        // The reply takes 14 seconds and the look comes after 13, so the app is still waiting and
        // shows its message for a long load.
        services().script("/catalogue/api/get_categories/", {.delay = 14s});
        launch();
        advance(13s);
        look("loading", shows(word("loading_long")));
        services().clearScripts();
        awaitScene(scene_names::menu);
        look("coach_mark", shows(word("tuto_menu")));
    }

    void tutorial() {
        // Each hint leaves in sight every slot of the answer and what it asks for.
        const auto atHint = [this](int hint, Millis wait, const Object& target) {
            advance(wait);
            std::vector<Object> taught = allNamed("rack_part");
            // The nine letters of Oh Susanna, once the level has started under the first hint.
            EXPECT_EQ(taught.size(), hint == 1 ? 0 : 9) << "tutorial_" << hint;
            // The hint must cover neither the slots nor the thing it tells the player to tap, so
            // both go into one list.
            taught.push_back(target);
            lookAtHint(fmt::format("tutorial_{}", hint), word(fmt::format("tuto_{}", hint)), taught);
        };
        // The hints come in a fixed order, and the tap after each one is what brings up the next.
        // Skipping a tap would leave the walk at the wrong hint.
        openPlaylist(playlistName(1));
        atHint(1, 0ms, findNamed("vinyl_disc"));
        tapNamed("vinyl_disc");
        advance(1600ms);
        const Object firstTile = boardTiles().front();
        atHint(2, 0ms, firstTile);
        tap(firstTile);
        atHint(3, 400ms, firstTile);
        tap(slot(1));
        atHint(4, 400ms, findNamed("reveal_btn"));
        tapNamed("reveal_btn");
        atHint(5, 600ms, findNamed("remove_btn"));
        tapNamed("remove_btn");
        advance(600ms);
        // The hint after the fifth would still cover the rack, so the look also requires that the
        // tutorial is gone.
        lookAtRack("rack_1", !showsNamed("tutorial"));
    }

    /// The joker popup's card hides each slot of the answer whole or leaves it clear, on one line or three.
    void expectTheAnswerWholeUnderTheJokerPopup(const std::string& stop) {
        for (const auto& fault : support::cuttingFaults(*this, findNamed("panel"), allNamed("rack_part")))
            ADD_FAILURE() << stop << ": " << fault;
    }

    void levelPopups() {
        for (const std::string joker : {"reveal_btn", "remove_btn", "duration_button"}) {
            tapAndWait(joker);
            // The stop is named after the part before the underscore: "reveal_btn" gives
            // "joker_reveal" and "duration_button" gives "joker_duration".
            const std::string stop = "joker_" + joker.substr(0, joker.find('_'));
            look(stop, showsNamed("btn_use_joker"));
            expectTheAnswerWholeUnderTheJokerPopup(stop);
            close();
        }
        // The player cannot pay for this joker yet, so using it brings the alert about credits,
        // and closing that alert leads on to the coin shop.
        tapAndWait("reveal_btn");
        tapAndWait("btn_use_joker");
        advance(400ms);
        look("alert", shows(word("enough_credits")));
        close();
        look("coin_shop", showsNamed("btn_5"));
        tapNamed("btn_1");
        lookAtSheet("store");
        answer(sheetWords().buy);

        // On Android the back button also asks whether to leave the game. Answering no keeps the
        // level open for the steps that follow.
        if (!app().kit().config.android) return;
        close();
        look("exit", showsNamed("btn_yes"));
        tapAndWait("btn_no");
    }

    void restOfThePlaylist() {
        solve();
        continueToNextLevel();
        // Seven of eleven letters leave four empty slots, so the level is not solved before its
        // rack has been looked at.
        spell("JINGLEB");
        lookAtRack("rack_2", rackText() == "JINGLEB____");
        solve();
        continueToNextLevel();
        // Ten of the twelve letters of Hello Mary Lou, which again leaves the level unsolved. The
        // word looked for below comes from the type "artist" set in shortenFirstPlaylist().
        spell("HELLOMARYL");
        tapNamed("vinyl_disc");
        advance(1200ms);
        lookAtRack("rack_3", shows(word("type_artist")));
        // On the rack of three lines the popup is looked at again, because its card meets the
        // slots at other heights.
        tapAndWait("reveal_btn");
        expectTheAnswerWholeUnderTheJokerPopup("joker_rack_3");
        close();
        solve();
        advance(1s);
        look("win", shows("Wolfgang Amadeus Mozart"));
        tapNamed("btn_continue");
        // The third song was the last of the shortened list, so continuing leads to the menu and
        // its congratulation instead of a fourth level.
        awaitScene(scene_names::menu);
        look("congratulation", shows(word("playlist_done")));
        tapAndWait("close_buy_cat");
    }

    void homeAndOptions() {
        advance(500ms);
        look("grid", badgeOf(playlistName(1)) == "completed");
        tap(tileOf(playlistName(2)));
        advance(800ms);
        look("unlock", showsNamed("btn_buy_cat"));
        tapAndWait("close_buy_cat");
        advance(500ms);
        tapText(word("free"));
        lookAtSheet("address");
        answer(sheetWords().backToGame);
        // With nothing to open it, the address stays for the player to copy.
        setOpener([](const std::string& address) { return desktop::Handover::settled(address, false); });
        tapText(word("free"));
        advance(300ms);
        look("sheet_address_not_opened", shows(std::string(sheetWords().pageNotOpened)));
        answer(sheetWords().backToGame);

        openOptions();
        look("options", shows(word("opt_reset")));
        setOpener({});
        tapNamed("btn_feedback");
        lookAtSheet("mail");
        answer(sheetWords().backToGame);
        // Unlike the settled handover above, this one stays open until the test gives its result,
        // so the sheet is seen to change while it is up.
        std::promise<bool> mailTaken;
        setOpener([&mailTaken](const std::string& address) {
            // A promise gives out its future once, and a second call throws, so this opener serves
            // a single tap.
            return desktop::Handover{address, mailTaken.get_future().share()};
        });
        tapNamed("btn_feedback");
        advance(300ms);
        mailTaken.set_value(false);
        advance(300ms);
        look("sheet_mail_not_opened", shows(std::string(sheetWords().mailNotOpened)));
        answer(sheetWords().backToGame);
        // The opener refers to the local `mailTaken`, so it has to be replaced before this
        // function returns.
        setOpener({});
        tapNamed("button_back_lvl1");
        lookAtSheet("reset");
        // Cancelling matters: the later steps need the progress made so far.
        answer(word("valide_reset_cancel"));
    }

    void longAlerts() {
        for (const std::string key : {"internet_failure", "connection_no_mp3", "pb_sample_song", "no_level",
                                      "appstore_out", "inapp_out", "failed_share"}) {
            app().kit().cAlert.pop(word(key));
            advance(300ms);
            look("alert_" + key, shows(word(key)));
            // The alert has room for two lines above its button, and translations differ in
            // length, so the lines are counted in every language.
            EXPECT_LE(support::linesOf(findText(word(key))), 2) << word(key) << " touches the button";
            close();
        }
    }

    void freeCoins() {
        // Four combinations, named from "free_coins" to "free_coins_app_video". The last pass
        // leaves both flags true, and the steps after the loop need that, since they tap the
        // download and the video button.
        for (const bool video : {false, true}) {
            for (const bool download : {false, true}) {
                profile().downloadEnabled = download;
                app().rewardedVideo().CACHED_VIDEO = video;
                openFreeOffers();
                look(fmt::format("free_coins{}{}", download ? "_app" : "", video ? "_video" : ""),
                     showsNamed("downloadBtn") == download && showsNamed("videoBtn") == video);
                close();
            }
        }
        openFreeOffers();
        tapAndWait("downloadBtn");
        look("app_download", showsNamed("downBtn"));
        close();

        openFreeOffers();
        tapNamed("rateBtn");
        lookAtSheet("rate");
        answer(sheetWords().notNow);
        openFreeOffers();
        tapNamed("videoBtn");
        lookAtSheet("video");
        advance(4s);
    }

    void interludes() {
        shop().premiumPopup().appear();
        advance(1s);
        look("premium", shows(word("prem_btn")));
        advance(3s);
        close();

        // The full-screen ad is walked on Android alone; elsewhere the step ends with the premium
        // popup.
        if (!app().kit().config.android) return;
        app().adsManager().showAd(fullscreenPlacement);
        lookAtSheet("interstitial");
        answer(sheetWords().close);
    }

    void invitations() {
        // Declared before the overlay, the slot is destroyed after it. The overlay itself lives
        // until this function returns, so all its sheets are answered here.
        KXInviteFriends::Slot onShow;
        KXInviteFriends overlay(app().kit(), app().fbPipe(), onShow, [](const auto&) {});
        overlay.show();
        lookAtSheet("sign_in");
        answer(sheetWords().signIn);
        advance(500ms);
        look("invitations", shows(word("fb_select_all")));
        tapText(word("fb_invite_btn"));
        lookAtSheet("invite");
        // Everyone is invited, in three batches.
        for (int batch = 0; batch < 3; ++batch) answer(sheetWords().send);
    }

    /// Signed in already, by the invitations.
    void sharing() {
        openFreeOffers();
        tapNamed("fbShareBtn");
        lookAtSheet("share");
        answer(sheetWords().post);
    }

    // The app is closed before its files change. Without the thumbnail on disk, and with its
    // download delayed by two seconds, the look after one second finds the placeholder.
    void laterLaunch() {
        quit();
        removeDocument("songs/3/thumbnail.png");
        // With these playlists unlocked too, tapping the finished first one shows the text for the
        // last playlist instead of the usual congratulation.
        for (const char* id : {"2", "3", "4", "5", "6"}) editProgress(id, Json::object({{"unlocked", true}}));
        services().script("/catalogue/files/3/thumbnail.png", {.delay = 2s});
        launch();
        advance(1s);
        look("grid_placeholders", showsNamed("placeholder:" + playlistName(3)));
        awaitScene(scene_names::menu);
        tap(tileOf(playlistName(1)));
        advance(800ms);
        look("congratulation_last", shows(word("playlist_done_last")));
    }

    /// Both saves damaged, which names the most on the alert.
    void damagedSaves() {
        quit();
        // Both texts break off in the middle, so neither parses as JSON.
        writeDocument("quiz_profile", "{\"credits\": 7");
        writeDocument("songs/categories_save", "{\"1\": ");
        launch();
        advance(300ms);
        look("saves_kept_aside", shows(word("save_kept_title")));
    }
};

// The shortened list comes before the first launch, sharing needs the sign-in made by the
// invitations, and the later launch needs the first playlist finished. The damaged saves come last
// because they replace the progress that the other steps build on.
TEST_P(Tour, EveryScreenCanBeRead) {
    shortenFirstPlaylist();
    firstLaunch();
    tutorial();
    levelPopups();
    restOfThePlaylist();
    homeAndOptions();
    longAlerts();
    freeCoins();
    interludes();
    invitations();
    sharing();
    laterLaunch();
    damagedSaves();
}

INSTANTIATE_TEST_SUITE_P(, Tour, support::everyDeviceAndLocale(), support::tourName);

}  // namespace
}  // namespace game
