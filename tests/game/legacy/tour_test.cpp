// Walks the earlier screens and their popups on each device and in each language.
#include "game/legacy/game/spelling.hpp"
#include "support/touring.hpp"

namespace game::legacy {
namespace {

class EarlierTour : public support::Touring<Spelling> {
protected:
    void lookAt(const std::string& stop, bool arrived) { look("earlier_" + stop, arrived); }

    /// The home screen is seen with the narrowest coin box, and the game screen with the widest.
    void firstVisit() {
        saved().credits = 5;
        earlier().networkCheck.start();
        ASSERT_TRUE(advanceUntil([this] { return earlier().connection.isReachable; }));
        enterHome();
        lookAt("coach_mark", shows(text("tuto_menu")));
    }

    std::vector<Object> slots() {
        std::vector<Object> slots;
        for (int slot = 1; showsNamed("slot_" + std::to_string(slot)); ++slot)
            slots.push_back(findNamed("slot_" + std::to_string(slot)));
        return slots;
    }

    /// Every slot of the answer, and what the step asks for: the record's two buttons, a tile with its
    /// letter, or a joker.
    std::vector<Object> taught(const std::string& target) {
        std::vector<Object> taught = slots();
        EXPECT_EQ(taught.size(), 9) << "the slots of Oh Susanna";
        taught.push_back(findNamed(target));
        if (target == "fake_play_btn") taught.push_back(findNamed("fake_vinyl_middle"));
        if (target.starts_with("tile_")) taught.push_back(findNamed("letter_" + target.substr(5)));
        return taught;
    }

    void tutorial() {
        saved().credits = 30000;
        enterGame();
        for (const auto& [hint, target] : {std::pair{"tuto_1", "fake_play_btn"},
                                           {"tuto_2", "tile_0"},
                                           {"tuto_15", "tile_0"},
                                           {"tuto_4", "revealButton"},
                                           {"tuto_5", "giftButton"}}) {
            lookAtHint("earlier_" + std::string(hint), text(hint), taught(target));
            push(target);
        }
        lookAt("game", kit().currentPopUp.empty());
    }

    void jokerPopups() {
        for (const auto& [joker, button] : {std::pair<std::string, const char*>{"reveal", "revealButton"},
                                            {"remove", "giftButton"},
                                            {"duration", "durationBtn"}}) {
            push(button);
            lookAt("joker_" + joker, showsNamed("use_" + joker));
            // The answer under the popup shows whole, or hides whole under its card.
            for (const auto& fault : support::cuttingFaults(*this, findImage("bg_popup_joker.png"), slots()))
                ADD_FAILURE() << "earlier_joker_" << joker << ": " << fault;
            push("btn_close");
        }
    }

    /// With the longest names there are.
    void win() {
        Song& song = earlier().library.Songs[earlier().library.playlistAt(1)->id].front();
        song.title = "Hall of the Mountain King";
        song.artist = "Wolfgang Amadeus Mozart";
        earlier().game.screen->onNextBtnRelease();
        advance(2s);
        lookAt("win", shows(song.artist));
    }

    /// As wide as the catalogue allows: its words have at most nine letters.
    void widestRack() {
        Library& library = earlier().library;
        for (auto& [musicId, fiche] : library.db[library.playlistAt(1)->id].fiche) {
            fiche.answer = "Oh Wonderful A";
            fiche.type = "artist";
        }
        push("continue");
        spell("OHWONDERFUL");
        lookAt("widest_rack", rackText() == "OHWONDERFUL_" && shows(text("type_artist")));
    }

    void home() {
        saved().credits = 5;
        earlier().library.playlistAt(1)->finished = true;
        earlier().library.playlistAt(3)->locked = false;
        kit().scenes.gotoScene(homeSceneName, {.params = StayOnScreen{}});
        advance(3s);
        lookAt("home", showsNamed("promo_strip"));

        push("tile2");
        lookAt("playlist", showsNamed("btn_buy_cat"));
        tapImage("btn_close_playlist.png");
        advance(1s);

        push("tile1");
        lookAt("playlist_over", shows(text("congrats")));
        push("btn_prev_cat");
        lookAt("playlist_again", shows(text("reset_level")));
        tapImage("btn_close_playlist.png");
        advance(1s);
    }

    void panels() {
        earlier().loadingPopup.appearAnimated();
        advance(2s);
        lookAt("loading", shows(text("loading")));
        earlier().loadingPopup.disappear();
        advance(1s);

        earlier().quitPopup.appear();
        advance(300ms);
        lookAt("quit", shows(text("quit")));
        tapText(text("no"));
        advance(1s);
    }

    void options() {
        enterOptions();
        advance(500ms);
        lookAt("options", shows(text("sounds")));
    }
};

TEST_P(EarlierTour, EveryScreenCanBeRead) {
    firstVisit();
    tutorial();
    jokerPopups();
    win();
    widestRack();
    home();
    panels();
    options();
}

INSTANTIATE_TEST_SUITE_P(, EarlierTour, support::everyDeviceAndLocale(), support::tourName);

}  // namespace
}  // namespace game::legacy
