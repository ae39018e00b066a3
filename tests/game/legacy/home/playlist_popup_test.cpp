/*
 * Opens the playlist popup from the grid of the earlier home screen and checks its pages, preview
 * music, prices and purchases by what is drawn, heard and saved. A test usually arranges the saved
 * state first, taps a tile to open the popup, and then turns pages or presses the main button. The
 * helpers that turn and press also wait, so the checks after them see a settled screen. One shared
 * check compares a whole page with the position it should show, including that no other preview is
 * playing.
 */
#include <cmath>
#include <optional>

#include "earlier_home.hpp"
#include "game/legacy/file_names.hpp"

namespace game::legacy {
namespace {

class EarlierPlaylistPopup : public EarlierHome {
protected:
    void SetUp() override {
        EarlierHome::SetUp();
        enterPastTutorial();
    }

    // The wait lets the turn finish. Presses made during a turn are refused, so two turns without
    // it would move only one page.
    void turn(const char* button) {
        tapNamed(button);
        advance(600ms);
    }

    void pressButton() {
        tapNamed("btn_buy_cat");
        advance(2s);
    }

    std::string nameOnShow() { return Text::from(findNamed("name_category")).text(); }
    // The label has an opening bracket but no closing one: a price of 15 ends in "(15". The ")" is
    // a text of its own, because the coin is drawn between the two.
    std::string priceLabel(std::string_view price) { return fmt::format("{} ({}", text("get_cat"), price); }

    /// The positions of the playlists whose preview music is playing.
    std::vector<int> heard() {
        // A position is added once for each channel that plays its preview, so a preview sounding
        // on two channels gives {3, 3} and fails a comparison with {3}.
        std::vector<int> positions;
        for (int position = 1; position <= earlier().library.playlistCount(); ++position) {
            for (Channel channel = 1; channel <= Audio::channelCount; ++channel) {
                if (audio().soundOn(channel) == earlier().loader.preview(position))
                    positions.push_back(position);
            }
        }
        return positions;
    }

    void expectPage(int position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(nameOnShow(), playlist(position).name);
        EXPECT_TRUE(showsImage(documents::pictogram(position).name));
        for (int cover = 1; cover <= 4; ++cover) {
            const Bounds bounds = findImage(documents::popupCover(position, cover).name).bounds();
            // Covers must come out square whatever the shape of the popup; the tolerance only
            // absorbs rounding.
            EXPECT_NEAR(bounds.width(), bounds.height(), 0.01);
        }
        // The arrows end at positions 1 and 6, the first and last of the six playlists in the test
        // catalogue.
        EXPECT_EQ(showsNamed("btn_prev_cat"), position > 1);
        EXPECT_EQ(showsNamed("btn_next_cat"), position < 6);
        // Comparing the whole list also catches the preview of the page before, if it were still
        // playing.
        EXPECT_EQ(heard(), std::vector{position});
    }
};

TEST_F(EarlierPlaylistPopup, PagesThroughEveryPlaylistWithItsPicturesAndMusic) {
    // Set before the popup opens. A price of 0 has to read as the word for free, not as the
    // number.
    playlist(2).price = 0;
    tapTile(2);
    expectPage(2);
    EXPECT_TRUE(shows(priceLabel(text("free"))));

    turn("btn_prev_cat");
    expectPage(1);
    EXPECT_TRUE(shows(text("menu_play")));
    for (int position = 2; position <= 6; ++position) {
        turn("btn_next_cat");
        expectPage(position);
        EXPECT_TRUE(shows(priceLabel(std::to_string(playlist(position).price))));
    }
}

TEST_F(EarlierPlaylistPopup, ThePriceCoinLiesOnTheButtonItselfClearOfThePriceAndItsBracket) {
    tapTile(2);
    const Bounds price = findText(priceLabel(std::to_string(playlist(2).price))).bounds();
    const Bounds bracket = findText(")").bounds();
    const double y = findImage("images/Inapp/illu_buy350coins.png").bounds().centre().y;
    // Sampled at the height of the coin's centre, so that shading from top to bottom of the button
    // is not taken for part of the coin.
    const Color button = colorAt({findNamed("btn_buy_cat").bounds().left + 12, y});

    // What is drawn between the two texts, across the middle of the coin.
    const std::optional<Bounds> coin = painted({price.right, y, bracket.left, y + 0.5}, [&](Color seen) {
        // The three channel differences are added up: 0.03 in each gives 0.09 and still counts as
        // button, 0.04 in each gives 0.12 and counts as coin.
        return std::abs(seen.r - button.r) + std::abs(seen.g - button.g) + std::abs(seen.b - button.b) >= 0.1;
    });
    ASSERT_TRUE(coin);
    EXPECT_GE(coin->left - price.right, 3);
    EXPECT_GE(bracket.left - coin->right, 3);
}

TEST_F(EarlierPlaylistPopup, RoundsTheCornersOfItsCoversInBothForms) {
    playlist(1).finished = true;
    // Tile 2 opens the ordinary form. Tile 1 is finished, so it opens the form that offers the
    // first locked playlist, which is again the second; both rounds can therefore look at the same
    // cover.
    for (const int tile : {2, 1}) {
        SCOPED_TRACE(tile);
        tapTile(tile);
        const Image cover = findImage(documents::popupCover(2, 1).name);
        const Bounds place = cover.bounds();
        // Just inside the cover's bounding box, yet outside the curve of a rounded corner.
        const Point corner{place.left + 1.5, place.top + 1.5};
        const Color seen = colorAt(corner);
        // If hiding the cover leaves the corner's colour as it was, the cover paints nothing
        // there.
        cover.parent().setVisible(false);
        EXPECT_EQ(colorAt(corner), seen);
        cover.parent().setVisible(true);
        // The centre has to differ from the corner, or the unchanged corner would prove nothing.
        EXPECT_NE(colorAt(place.centre()), seen);
        tapImage("btn_close_playlist.png");
        advance(1s);
    }
}

TEST_F(EarlierPlaylistPopup, ATurnRefusesOtherPressesAndClosingEndsIt) {
    tapTile(2);
    tapNamed("btn_next_cat");
    // This tap and the press below fall within the turn, so the popup ends on page 3 rather than 4
    // and no coins are spent.
    tapNamed("btn_next_cat");
    pressButton();
    expectPage(3);
    EXPECT_EQ(saved().credits, 30000);

    // Closed in the middle of a turn: the unfinished turn must neither start a preview later nor
    // affect the page opened next.
    tapNamed("btn_next_cat");
    tapImage("btn_close_playlist.png");
    advance(1s);
    EXPECT_FALSE(popupIsUp());
    EXPECT_THAT(heard(), testing::IsEmpty());

    tapTile(5);
    expectPage(5);
}

TEST_F(EarlierPlaylistPopup, ALatePictureFindsItsPageButNotAClosedPopup) {
    // The covers must be gone first, or the answers held back below would have nothing to delay.
    earlier().loader.DestroyCoverPop();
    services().script("/catalogue/files/3/cover_", {.delay = 2s});
    services().script("/catalogue/files/4/cover_", {.hang = true});
    tapTile(2);
    turn("btn_next_cat");
    // Each playlist has four covers, numbered on from the one before: position 3 begins at 2 * 4 +
    // 1 = 9, position 4 at 13.
    EXPECT_FALSE(showsImage("coverPop9.png"));
    advance(1s);
    expectPage(3);

    turn("btn_next_cat");
    tapImage("btn_close_playlist.png");
    // The held answers arrive only now, after the popup they were meant for has closed.
    services().release();
    advance(100ms);
    EXPECT_FALSE(showsImage("coverPop13.png"));
}

TEST_F(EarlierPlaylistPopup, ExactlyThePriceBuysThePlaylistAndStartsItOnce) {
    saved().credits = playlist(2).price;
    tapTile(2);
    // The place is kept because the second tap must land there even if the button can no longer be
    // found by name.
    const Point button = findNamed("btn_buy_cat").position();
    tap(button);
    tap(button);
    advance(3s);

    EXPECT_EQ(saved().credits, 0);
    EXPECT_THAT(analyticsIds(),
                testing::IsSupersetOf({"category:unlock:Classical", "category:unlock:Classical:15"}));
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().currentId, "201");
    EXPECT_THAT(heard(), testing::IsEmpty());
    show();
    EXPECT_EQ(badge(2), "1");
}

TEST_F(EarlierPlaylistPopup, ABoughtPlaylistStartsOnceItsSongsHaveArrived) {
    services().script("/catalogue/files/3/musics/", {.hang = true});
    tapTile(3);
    pressButton();
    EXPECT_TRUE(earlier().loadingPopup.isOpen());
    EXPECT_EQ(scene(), homeSceneName);

    // Scripts are cleared before the release, so that a further request for songs does not hang
    // again.
    services().clearScripts();
    services().release();
    advance(3s);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().currentId, "301");
}

TEST_F(EarlierPlaylistPopup, APlaylistWithNoSongsAsksForThemAgainAndCostsNothing) {
    tapTile(2);
    // Emptied after the popup has opened, so it is the press that finds no songs. It fetches them
    // and leaves the playlist locked and unpaid.
    earlier().library.Songs[playlist(2).id].clear();
    pressButton();

    EXPECT_THAT(*earlier().library.songsAt(2), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(saved().credits, 30000);
    EXPECT_TRUE(playlist(2).locked);
    EXPECT_TRUE(popupIsUp());
}

TEST_F(EarlierPlaylistPopup, OneCoinShortLeadsToTheShop) {
    // One below the boundary that the exact-price test uses.
    saved().credits = playlist(2).price - 1;
    tapTile(2);
    pressButton();
    EXPECT_TRUE(shows(text("enough_credits")));
    tapText(text("ok"));
    advance(1s);

    EXPECT_FALSE(popupIsUp());
    EXPECT_TRUE(app().shop().inappPopup().isOpen());
    EXPECT_TRUE(playlist(2).locked);
    EXPECT_EQ(saved().credits, playlist(2).price - 1);
}

TEST_F(EarlierPlaylistPopup, AFinishedPlaylistOffersTheFirstLockedOneAndCanBePlayedAgain) {
    playlist(1).finished = true;
    saved().level[1] = 9;
    // With the second playlist unlocked, the first locked one is the third, so the finished first
    // tile opens page 3.
    playlist(2).locked = false;
    tapTile(1);
    expectPage(3);
    EXPECT_TRUE(shows(text("congrats")));
    EXPECT_TRUE(shows("Playlist complete! How about Piano next?"));

    // Two turns lead from page 3 back to the finished playlist, whose button now resets it: level
    // 9 becomes 1 at no cost.
    turn("btn_prev_cat");
    turn("btn_prev_cat");
    EXPECT_TRUE(shows(text("reset_level")));
    pressButton();
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().level[1], 1);
    EXPECT_EQ(saved().credits, 30000);
    show();
    advance(1s);
    EXPECT_EQ(badge(1), "1");
}

TEST_F(EarlierPlaylistPopup, WithNothingLeftToBuyItOffersTheFirstPlaylistForNoCoins) {
    for (ListedPlaylist& each : saved().Categories) each.locked = false;
    playlist(4).finished = true;
    tapTile(4);
    expectPage(1);
    EXPECT_TRUE(shows(text("menu_play")));

    pressButton();
    EXPECT_TRUE(inGame());
    EXPECT_EQ(saved().LAST_CATEGORY_PLAYED, 1);
    EXPECT_EQ(saved().credits, 30000);
}

TEST_F(EarlierPlaylistPopup, TheTopBarStaysInReachAndTheGridDoesNot) {
    tapTile(2);
    tapTile(1);
    EXPECT_EQ(scene(), homeSceneName);

    tapNamed("TouchZoneCoins");
    advance(1s);
    EXPECT_TRUE(app().shop().inappPopup().isOpen());
    // Back closes the shop alone; the playlist popup beneath it stays.
    pressBack();
    advance(1s);
    EXPECT_TRUE(popupIsUp());

    tapNamed("btn_options");
    advance(1s);
    EXPECT_EQ(scene(), game::scene_names::options);
    // Leaving for another scene must clear the popup's flag and stop its preview as closing does.
    EXPECT_FALSE(earlier().session.IsCatPopUpDrawn);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

}  // namespace
}  // namespace game::legacy
