#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "desktop/stand_ins/services/local_services.hpp"
#include "support/legibility.hpp"
#include "support/playing.hpp"

namespace game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Wraps the popup's gestures with the wait they need: 800 ms let a card open, close or turn.
// Without it a tap may meet a popup that is still moving and be ignored.
class UnlockPopup : public support::Playing {
protected:
    void open(const std::string& playlist) {
        tap(tileOf(playlist));
        settle();
    }
    void settle() { advance(800ms); }
    void tapAndSettle(std::string_view name) {
        tapNamed(name);
        settle();
    }

    bool isOpen() { return showsNamed("btn_buy_cat"); }
    std::string card() { return Text::from(findNamed("name_category")).text(); }
    void own(const std::string& id) { editProgress(id, Json::object({{"unlocked", true}})); }

    // Tells samples from button sounds by length: what lasts more than five seconds counts.
    // Channels are numbered from 1, and the sound is looked up on a playing channel only.
    int samplesPlaying() {
        int count = 0;
        for (Channel channel = 1; channel <= Audio::channelCount; ++channel) {
            if (audio().isPlaying(channel) && audio().soundOn(channel)->length() > 5s) ++count;
        }
        return count;
    }

    // Gives the playlist's id and the price paid, as in "category:unlock:3 20". An event without
    // an amount would show -1, which keeps it apart from a free playlist's 0.
    std::vector<std::string> unlockEvents() {
        std::vector<std::string> found;
        for (const auto& event : analyticsEvents()) {
            if (event.id.starts_with("category:unlock:"))
                found.push_back(fmt::format("{} {}", event.id, event.amount.value_or(-1)));
        }
        return found;
    }

    /// Leaves so many songs of the first playlist to be solved.
    void skipToLastSongs(int left) {
        // The current song is asked for first, because the loop measures against the song list,
        // and an empty list would end it at once. With ten songs, one left stops at level 10, the
        // last song; none left stops at level 11, past the end.
        Category& first = *app().downloadManager().findCategory("1");
        first.getCurrentSong(owner(), [](const Song&) {});
        while (first.state.level + left <= std::ssize(first.songsData())) first.finishLevel();
    }
};

// Owning 3 and 5 takes Piano and one more out of the row, which leaves Classical, Folk and Winter
// to page through. The arrows at either end are missing.
TEST_F(UnlockPopup, PagesThroughTheLockedPlaylistsWithOneSampleAtATime) {
    own("3");
    own("5");
    startPastTutorial();
    open("Classical");
    EXPECT_EQ(card(), "Classical");
    EXPECT_TRUE(shows("Unlock (15"));
    EXPECT_FALSE(showsNamed("btn_prev"));
    EXPECT_GT(findImage("2/cover_1.jpg").x(), findImage("2/cover_2.jpg").x());
    EXPECT_GT(findImage("2/cover_3.jpg").y(), findImage("2/cover_1.jpg").y());
    EXPECT_EQ(samplesPlaying(), 1);

    // Neither a second press nor the close button acts while the page turns.
    tapNamed("btn_next");
    // The old sample stops as soon as the page starts to turn, not when the new card arrives.
    EXPECT_EQ(samplesPlaying(), 0);
    tapNamed("btn_next");
    tapAndSettle("close_buy_cat");
    EXPECT_EQ(card(), "Folk");
    EXPECT_TRUE(showsNamed("btn_prev"));

    // The arrow answers 35 points off its own position as well, so a finger need not hit it
    // exactly.
    tap(findNamed("btn_next").position() + Point{0, 35});
    settle();
    EXPECT_EQ(card(), "Winter");
    EXPECT_TRUE(shows("Unlock (25"));
    EXPECT_FALSE(showsNamed("btn_next"));
    // One name means that the card left behind has been taken away.
    EXPECT_EQ(allNamed("name_category").size(), 1U);
    EXPECT_EQ(samplesPlaying(), 1);

    tapAndSettle("btn_prev");
    EXPECT_EQ(card(), "Folk");
    tapAndSettle("close_buy_cat");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(samplesPlaying(), 0);
}

// The coin is looked for in the drawn picture, because the bounds of the labels alone do not tell
// where its visible edge falls.
TEST_F(UnlockPopup, ThePriceCoinStandsClearOfThePriceAndItsBracketInEveryLanguage) {
    for (const char* locale : {"en_GB", "fr_FR", "de_DE", "ru_RU"}) {
        SCOPED_TRACE(locale);
        switchOff();
        setup().locale = locale;
        startPastTutorial();
        // The stored list of playlists goes between two starts, so that the names and prices on
        // show belong to this locale.
        removeDocument("songs/song_categories");
        startPastTutorial();
        open(app().downloadManager().getCategory(2)->name);
        const Bounds price = findNamed("text_buy_cat").bounds();
        const Bounds bracket = findNamed("text_buy_cat2").bounds();
        const double y = findNamed("coins_buy_cat").bounds().centre().y;
        // The button's plain colour is taken near its left edge at the height of the coin.
        // Whatever differs from it by 0.1 or more over the three channels counts as coin.
        const Color button = colorAt({findNamed("btn_buy_cat").bounds().left + 12, y});

        // What is drawn between the two texts, across the middle of the coin.
        const std::optional<Bounds> coin = painted({price.right, y, bracket.left, y + 0.5}, [&](Color seen) {
            return std::abs(seen.r - button.r) + std::abs(seen.g - button.g) + std::abs(seen.b - button.b) >=
                   0.1;
        });
        ASSERT_TRUE(coin);
        // Three points of clear space on each side.
        EXPECT_GE(coin->left - price.right, 3);
        EXPECT_GE(bracket.left - coin->right, 3);
    }
}

// The pages here are Classical, Piano and Folk, in that order.
TEST_F(UnlockPopup, SwipesTurnThePageOrSnapBack) {
    startPastTutorial();
    open("Classical");
    const struct {
        const char* what;
        Point from;
        Point to;
        const char* card;
    } swipes[] = {
        {"nothing lies that way", {160, 300}, {260, 300}, "Classical"},
        {"too short", {160, 300}, {120, 300}, "Classical"},
        {"ends right of the middle", {270, 300}, {170, 300}, "Classical"},
        {"just long enough", {160, 300}, {100, 300}, "Piano"},
        {"ends on the top bar", {160, 300}, {60, 20}, "Folk"},
        {"back", {160, 300}, {230, 300}, "Piano"},
    };
    // The rows build on each other: every swipe starts from the card the one before left. To go
    // forward, 40 points are too few and 60 enough, but the finger must also end left of the
    // middle: 270 to 170 covers 100 and still snaps back. A card at x 0 has come to rest.
    for (const auto& swipe : swipes) {
        drag(swipe.from, swipe.to);
        settle();
        EXPECT_EQ(card(), swipe.card) << swipe.what;
        EXPECT_EQ(findNamed("card").x(), 0) << swipe.what;
    }

    // Far enough, the page turns before the finger lifts, and only once.
    press({160, 300});
    // 140 points turn the page with the finger still down. Sliding on and letting go must not turn
    // a second one.
    slide({20, 300});
    settle();
    EXPECT_EQ(card(), "Folk");
    slide({5, 300});
    release();
    settle();
    EXPECT_EQ(card(), "Folk");

    // A card that is caught on its way back still comes to rest in the middle.
    drag({160, 300}, {120, 300});
    // The tap lands while the card is sliding back, and must not leave it stranded where it was
    // caught.
    tap(Point{160, 300});
    settle();
    EXPECT_EQ(findNamed("card").x(), 0);
}

TEST_F(UnlockPopup, NothingBeneathCanBePressedAndTheBackKeyLeavesItWorking) {
    startPastTutorial();
    // The places are noted before the popup opens, while the menu's buttons can still be found.
    const Point options = findNamed("btn_options").position();
    const Point store = findText("Free").bounds().centre();
    const Point first = tileOf("Sing-along").bounds().centre();
    const Point folk = tileOf("Folk").bounds().centre();
    tap(folk);
    // The first round of taps falls while the popup is opening, the second when it stands open.
    // Neither may reach the menu beneath.
    for (const Point covered : {folk, options, store, first}) tap(covered);
    settle();
    for (const Point covered : {options, store, first}) tap(covered);
    settle();
    EXPECT_EQ(scene(), scene_names::menu);
    EXPECT_THAT(openedUrls(), IsEmpty());
    EXPECT_EQ(card(), "Folk");

    pressBack();
    settle();
    // Back asks whether to leave the game, and No returns to the popup, which must still close and
    // hand the menu back.
    tapText("No");
    settle();
    tapAndSettle("close_buy_cat");
    tap(options);
    EXPECT_EQ(scene(), scene_names::options);
}

// The second tap follows before anything has moved. Piano costs 20, so 50 coins become 30 and one
// event is counted; a double charge would leave 10.
TEST_F(UnlockPopup, BuyingPaysOnceAndDownloadsTheFirstSong) {
    startPastTutorial(50);
    open("Piano");
    const Point buy = findNamed("btn_buy_cat").position();
    tap(buy);
    tap(buy);
    awaitScene(scene_names::game);
    EXPECT_EQ(app().gameState().currentAnswer, "FURELISE");
    EXPECT_TRUE(hasDocument("songs/3/musics/preview_301.mp3"));
    EXPECT_THAT(unlockEvents(), ElementsAre("category:unlock:3 20"));

    // A kill right after the purchase shows that both the coins and the unlocking were already
    // saved.
    kill();
    start();
    EXPECT_EQ(profile().credits(), 30);
    EXPECT_EQ(badgeOf("Piano"), "1");
}

// Classical costs 15, one more than the purse holds. The notice leads to the shop, and backing out
// leaves the playlist locked and the popup working.
TEST_F(UnlockPopup, OneCoinShortLeadsToTheShopAndAFreePlaylistCostsNothing) {
    startPastTutorial(14);
    app().downloadManager().findCategory("3")->price = 0;
    open("Classical");
    tapAndSettle("btn_buy_cat");
    EXPECT_TRUE(shows("You need a few more coins for that."));
    tapText("OK");
    settle();
    EXPECT_EQ(app().kit().currentPopUp.name(), "inappPopup");
    pressBack();
    settle();
    EXPECT_EQ(badgeOf("Classical"), "locked");

    tapAndSettle("btn_next");
    EXPECT_TRUE(shows("Unlock (Free"));
    tapNamed("btn_buy_cat");
    awaitScene(scene_names::game);
    // The purse is untouched, yet the unlocking is still reported, with an amount of 0.
    EXPECT_EQ(profile().credits(), 14);
    EXPECT_THAT(unlockEvents(), ElementsAre("category:unlock:3 0"));
}

// The purchase is saved although no song can be fetched. Once the service is back and the notice
// is answered, the game opens by itself.
TEST_F(UnlockPopup, PlaylistBoughtWhileTheServiceIsDownStartsWhenItIsBack) {
    startPastTutorial(15);
    open("Classical");
    services().setDown(true);
    tapAndSettle("btn_buy_cat");
    EXPECT_EQ(samplesPlaying(), 0);
    EXPECT_EQ(readJson("songs/categories_save")["2"]["unlocked"], Json(true));

    services().setDown(false);
    answerAlert("Ok");
    awaitScene(scene_names::game);
    EXPECT_EQ(app().gameState().currentAnswer, "BEETHOVEN");
    EXPECT_EQ(profile().credits(), 0);
}

// The player turns to another playlist instead of waiting. When the service returns, the bought
// one must not break into the level being played, even after ten seconds.
TEST_F(UnlockPopup, PlaylistBoughtWhileTheServiceIsDownLeavesTheOthersWithinReach) {
    startPastTutorial(15);
    open("Classical");
    services().setDown(true);
    tapAndSettle("btn_buy_cat");
    answerAlert("Ok");
    openPlaylist("Sing-along");

    services().setDown(false);
    advance(10s);
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_EQ(app().gameState().currentAnswer, "OHSUSANNA");
    solve();
}

TEST_F(UnlockPopup, SlowCardShowsTheOverlayAndWhatFailedIsFetchedNextTime) {
    // The covers fail during the start too, so that none is stored and the card has to ask for
    // them again.
    services().script("/catalogue/files/2/cover_", {.status = 503});
    startPastTutorial();
    services().script("/catalogue/files/2/cover_", {.status = 503, .delay = 2s});
    tap(tileOf("Classical"));
    advance(400ms);
    // The overlay is held back at first, so that a quick card does not flash it: it is absent at
    // 400 ms and there at 800 ms.
    EXPECT_FALSE(showsNamed("loader_bg"));
    advance(400ms);
    EXPECT_TRUE(showsNamed("loader_bg"));
    advance(2s);
    EXPECT_FALSE(showsNamed("loader_bg"));
    // The four failed covers are replaced by the default picture. It is not kept as the answer:
    // the next opening asks again and gets the real ones.
    EXPECT_EQ(allImages("cover_default.png").size(), 4U);

    tapAndSettle("close_buy_cat");
    services().clearScripts();
    open("Classical");
    EXPECT_FALSE(showsImage("cover_default.png"));
}

// A label half hidden by the notice would be unreadable together with it, so each one must lie
// clear of the text or wholly behind the notice's card.
TEST_F(UnlockPopup, TheNoticeOfALongLoadCoversThePopupsLabelsWholeOrNotAtAll) {
    // The smaller screens leave the notice no room clear of the popup's button.
    for (const char* device : {"iphone", "iphone5"}) {
        SCOPED_TRACE(device);
        switchOff();
        setup().device = device;
        // Kept from the grid's downloads, and then slow to come.
        services().script("/catalogue/files/2/cover_", {.status = 503});
        startPastTutorial();
        services().script("/catalogue/files/2/cover_", {.delay = 14s});
        tap(tileOf("Classical"));
        // Just short of the 14 seconds the covers take, when the notice is up and the card still
        // loading.
        advance(13500ms);
        const std::string notice = app().kit().words.getText("loading_long");
        ASSERT_TRUE(shows(notice));
        const Bounds told = findText(notice).bounds();
        const std::optional<Bounds> card = showsNamed("loading_long_card")
                                               ? std::optional(findNamed("loading_long_card").bounds())
                                               : std::nullopt;
        for (const std::string& text : texts()) {
            for (const Text& label : allTexts(text)) {
                // Labels that do not touch the notice are of no interest here. For the others a
                // missing card is a failure as well.
                if (text == notice || !support::meet(label.bounds(), told)) continue;
                EXPECT_TRUE(card && support::holds(*card, label.bounds()))
                    << text << " shows through the notice";
            }
        }
        services().clearScripts();
    }
}

// Covers and song list hang, so the playlist is bought before its card is complete.
TEST_F(UnlockPopup, CardThatArrivesAfterThePurchaseStaysSilent) {
    services().script("/catalogue/files/2/cover_", {.hang = true});
    services().script("/catalogue/api/get_songs/2/", {.hang = true});
    startPastTutorial(15);
    tap(tileOf("Classical"));
    advance(200ms);
    tapNamed("btn_buy_cat");
    // The music is held back before the rest is let go. The stored cover then proves that the late
    // card did arrive, so the silence is not for want of an answer.
    services().script("/catalogue/files/2/musics/", {.hang = true});
    services().release();
    advance(2s);
    EXPECT_TRUE(hasDocument("songs/2/cover_1.jpg"));
    EXPECT_EQ(samplesPlaying(), 0);
}

// The scene is changed from outside, without the popup's close button, so the clean-up has to come
// from leaving the screen.
TEST_F(UnlockPopup, LeavingTheScreenClosesItAndStopsTheSample) {
    startPastTutorial();
    open("Classical");
    app().kit().utils.switchScene("options");
    settle();
    EXPECT_EQ(samplesPlaying(), 0);
    pressBack();
    awaitScene(scene_names::menu);
    EXPECT_FALSE(isOpen());
}

// With 2, 3 and 5 owned, two locked playlists are left, and the congratulation may propose either.
TEST_F(UnlockPopup, LastSongLeadsToCongratulationsAndALockedPlaylist) {
    for (const char* id : {"2", "3", "5"}) own(id);
    startPastTutorial();
    skipToLastSongs(1);
    openPlaylist("Sing-along");
    solve();
    tapNamed("btn_continue");
    awaitScene(scene_names::menu);
    EXPECT_TRUE(shows("You named every song!\nReady for another playlist?"));
    EXPECT_THAT(card(), AnyOf("Folk", "Winter"));
    EXPECT_TRUE(showsNamed("btn_options")) << "only a locked playlist puts the options away";
    // The coin stands at the height of its frame whether or not a congratulation stands above the page.
    const double coinY = app().kit().layout.getFrame("coins_buy_cat", "scripts.menu_scene").y;
    // Measured from the drawn bounds, since the coin's frame alone would not show that it had been
    // moved. It is compared twice, with a congratulation above the page and without.
    const auto drawnCoinY = [this] {
        const Bounds coin = findNamed("coins_buy_cat").bounds();
        return (coin.top + coin.bottom) / 2;
    };
    EXPECT_DOUBLE_EQ(drawnCoinY(), coinY);

    tapAndSettle("close_buy_cat");
    EXPECT_EQ(badgeOf("Sing-along"), "completed");
    open("Folk");
    // Nothing of the congratulation may linger when the same popup shows an ordinary locked
    // playlist.
    EXPECT_FALSE(shows("Well played!"));
    EXPECT_DOUBLE_EQ(drawnCoinY(), coinY);

    tapAndSettle("close_buy_cat");
    open("Sing-along");
    // The popup of a finished playlist leaves the options button in reach. Going that way must
    // stop the sample and close the popup.
    tapNamed("btn_options");
    awaitScene(scene_names::options);
    EXPECT_EQ(samplesPlaying(), 0);
    pressBack();
    awaitScene(scene_names::menu);
    EXPECT_FALSE(isOpen());
}

// The finished playlist is given a price of 40 and the player 100 coins, so a Continue that
// wrongly bought it would show in the purse.
TEST_F(UnlockPopup, WithNothingLeftToUnlockItCongratulatesAndTakesNoCoins) {
    for (const char* id : {"2", "3", "4", "5", "6"}) own(id);
    startPastTutorial(100);
    app().downloadManager().findCategory("1")->price = 40;
    skipToLastSongs(0);
    open("Sing-along");
    EXPECT_TRUE(shows("Well played!"));
    // With no locked playlist to propose, the card shows the finished one itself, without arrows.
    EXPECT_EQ(card(), "Sing-along");
    EXPECT_FALSE(showsPart("Unlock") || showsPart("another playlist"));
    EXPECT_FALSE(showsNamed("btn_prev") || showsNamed("btn_next"));

    tapText("Continue");
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(profile().credits(), 100);
    EXPECT_THAT(unlockEvents(), IsEmpty());
}

}  // namespace
}  // namespace game
