#include <optional>

#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "game/shop/shopping.hpp"
#include "support/legibility.hpp"

namespace {

using namespace support;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FreeCoins : public Shopping {
protected:
    /// Apps are named after their coins, and have no icon.
    void serviceOffers(std::initializer_list<int> coins) {
        Json apps = Json::array();
        for (const int credit : coins) {
            // A credit of 30 gives App30 and a link ending in /30, so a test can tell from the
            // amount which app it was shown.
            apps.push(Json::object({{"name", fmt::format("App{}", credit)},
                                    {"link", fmt::format("https://apps.example/{}", credit)},
                                    {"icon", "http://services.localhost/none.png"},
                                    {"credit", credit}}));
        }
        // This sets the reply and no more; the game sees it when it next asks, at a start or
        // through offersArrive().
        services().script("/maker/analytics/api/rewarded_dl",
                          {.body = Json::object({{"apps", apps}}).dump()});
    }

    // Makes the running game ask again, so offers can change under an open popup. An empty list
    // withdraws them all.
    void offersArrive(std::initializer_list<int> coins) {
        serviceOffers(coins);
        app().maker().CallIncentiveService();
        advance(300ms);
    }

    /// By then the offers have arrived and a video is ready.
    void startAndWait() {
        startPastTutorial();
        advance(3s);
    }

    // The return from another app, with time for a waiting reward to be paid.
    void comeBack() {
        resume();
        advance(300ms);
    }

    // Reads the file, not the running profile, so it fails if a reward was credited but not saved.
    // The coins are the whole balance, not what the last offer added.
    void expectSpentAndSaved(const char* flag, int coins) {
        EXPECT_EQ(savedCoins(), coins);
        EXPECT_EQ(savedProfile()[flag], Json(false));
        EXPECT_EQ(popup(), "none");
    }
};

TEST_F(FreeCoins, AreNotOfferedInTheUnitedStatesWhoseShopKeepsItsOneBackground) {
    for (const char* device : {"iphone", "iphone5", "ipad", "android", "android-tall"}) {
        SCOPED_TRACE(device);
        // A device and a locale belong to a whole run, so the last run ends before the next one is
        // set up.
        switchOff();
        setup().device = device;
        setup().locale = "en_US";
        startPastTutorial();
        openShop();
        EXPECT_TRUE(showsNamed("btn_5"));
        EXPECT_FALSE(showsNamed("btn_freecredits"));
        // The count also catches a second background laid over the first, which a plain check for
        // the picture would pass.
        EXPECT_THAT(allImages("bg_inapp.png"), SizeIs(1));
        EXPECT_THAT(compositionFaults(*this), IsEmpty());
        EXPECT_THAT(legibilityFaults(*this), IsEmpty());
        // The pictures are for looking at and are taken on request; no check depends on them.
        if (std::getenv("PELLORA_SCREENSHOTS") != nullptr) screenshot(fmt::format("coin_shop-{}_us", device));
    }
}

TEST_F(FreeCoins, EveryFormKeepsItsButtonsApartOnItsPanelAndBelowItsBand) {
    for (const char* device : {"iphone", "iphone5", "ipad", "android", "android-tall"}) {
        switchOff();
        setup().device = device;
        startAndWait();
        // The two bits of a form stand for the download and the video: 3 shows both buttons, 2 the
        // video alone, 1 the download alone and 0 neither.
        for (const int form : {3, 2, 1, 0}) {
            SCOPED_TRACE(fmt::format("{} {}", device, form));
            // Sets the game's flag and keeps the expected value in one step. Form 2 gives 2 & 1 =
            // 0, no download, and 2 & 2 = 2, a video.
            const bool download = profile().downloadEnabled = (form & 1) != 0;
            const bool video = app().rewardedVideo().CACHED_VIDEO = (form & 2) != 0;
            openFreeOffers();
            EXPECT_EQ(showsNamed("downloadBtn"), download);
            EXPECT_EQ(showsNamed("videoBtn"), video);

            // The yellow band holds the heading and ends, lowest in the middle, between its letters and the
            // first button, clear of both.
            const Bounds heading = findText("for free!").bounds();
            // The lowest dark point of the letters, not the bottom of their frame, which may reach
            // further down. value() throws if nothing dark is painted, so a heading that cannot be
            // seen fails the test.
            const double letters = painted(heading, [](Color seen) { return seen.r < 0.5; }).value().bottom;
            const Bounds panel =
                findImage(video ? "bg_popup_freecredits.png" : "bg_popup_freecredits2.png").bounds();
            const auto yellow = [](Color seen) { return seen.r > 0.9 && seen.b < 0.6; };
            // The gift stands within the panel, not above it across a line of the dimmed screen behind.
            const Bounds gift = findImage("icon_gift.png").bounds();
            const auto bright = [](Color seen) { return seen.r > 0.7 && seen.g > 0.3; };
            // The gift's frame may rise above the panel as long as nothing bright is painted in
            // the part that does.
            if (gift.top < panel.top) {
                EXPECT_FALSE(painted({gift.left, gift.top, gift.right, panel.top}, bright));
            }
            // Walks down the middle of the panel in half steps until the yellow ends; the panel's
            // bottom stops the walk if it never does. If the first step already finds another
            // colour, the band measures 0.5 and fails the check for 3.
            double band = letters + 0.5;
            while (band < panel.bottom && yellow(colorAt({panel.centre().x, band}))) band += 0.5;
            EXPECT_GE(band - letters, 3);

            // Holds the lowest point taken so far. The first button must leave 3 below the band,
            // and each later one may touch the button above it but not overlap it.
            double above = band + 3;
            for (const char* name : {"downloadBtn", "rateBtn", "fbShareBtn", "videoBtn"}) {
                // A hidden button is passed over, so the next one is compared with the last that
                // is really there. The names must stay in their order from top to bottom.
                if (!showsNamed(name)) continue;
                EXPECT_GE(findNamed(name).bounds().top, above) << name;
                above = findNamed(name).bounds().bottom;
            }
            // The video's row is the tall panel's last, and the close button stays on the panel's corner.
            EXPECT_EQ(showsImage("bg_popup_freecredits.png"), video);
            EXPECT_EQ(showsImage("bg_popup_freecredits2.png"), !video);
            EXPECT_LT(above, panel.bottom);
            // Tapping the corner of the panel, rather than the button by its name, is what shows
            // that the close button moved with the panel when its height changed.
            tap(Point{panel.right, panel.top});
            advance(300ms);
            ASSERT_EQ(popup(), "none");
        }
        // The last form, 0, left the download switched off, and the saved profile outlives the
        // run; without this the next device would start with that offer gone.
        profile().downloadEnabled = true;
        profile().save();
    }
}

// The amounts stand a little above a button's middle and the heaps of coins about it, the app's level with
// its amount.
TEST_F(FreeCoins, EachButtonHoldsItsCoinsAndItsAmountWhereTheyBelong) {
    startAndWait();
    // Leaves out the one row whose amount depends on the service, so the three others can be
    // checked against fixed figures.
    profile().downloadEnabled = false;
    app().rewardedVideo().CACHED_VIDEO = true;
    openFreeOffers();
    struct Row {
        const char* button;
        const char* amount;
        const char* coins;
        double coinsY;  ///< In button heights.
        // In scene units, taken off after the scaling by height. In a button 60 high with its top
        // at 100, the rating's amount belongs at 100 + 30 - 5 = 125 and its coins at 100 + 0.53 *
        // 60 = 131.8.
        double amountLift;
    };
    for (const Row& row : {Row{"rateBtn", "+50", "illu_freecoins_50coins.png", 0.53, 5},
                           Row{"fbShareBtn", "+10", "illu_freecoins_10coins.png", 0.5, 6},
                           Row{"videoBtn", "+20", "illu_freecoins_20coins.png", 0.5, 6}}) {
        SCOPED_TRACE(row.button);
        const Bounds button = findNamed(row.button).bounds();
        const double h = button.bottom - button.top;
        const auto middle = [](const Bounds& bounds) { return (bounds.top + bounds.bottom) / 2; };
        EXPECT_NEAR(middle(findText(row.amount).bounds()), button.top + 0.5 * h - row.amountLift, 0.01);
        // Without this flag the test would pass if no picture of the coins lay within the button,
        // since the loop would then check nothing.
        bool found = false;
        for (const Image& coins : allImages(row.coins)) {
            const Bounds at = coins.bounds();
            // The same picture may stand elsewhere on the screen; what counts is the one wholly
            // inside this button.
            if (at.top < button.top || at.bottom > button.bottom) continue;
            found = true;
            EXPECT_NEAR(middle(at), button.top + row.coinsY * h, 0.01);
        }
        EXPECT_TRUE(found);
    }
}

// A heap is what its picture paints in gold. The heaps rise as high as one another but for the share's one
// coin, which fills its small picture, and all but the app's, which its amount lifts, stand on one foot and
// end as far from their amounts.
TEST_F(FreeCoins, TheHeapsOfCoinsAreAlikeAndClearOfTheirAmounts) {
    const auto gold = [](Color seen) { return seen.r > 0.7 && seen.g > 0.45 && seen.b < 0.35; };
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        switchOff();
        setup().device = device;
        startAndWait();
        app().rewardedVideo().CACHED_VIDEO = true;
        openFreeOffers();
        struct Row {
            const char* button;
            std::string amount;
            const char* coins;
            Bounds heap;  ///< From the button's top.
        };
        // The amount is read from the offer on show, as it is the service that sets it. An offer
        // must have arrived by now, which startAndWait() sees to.
        Row rows[] = {{"downloadBtn", fmt::format("+{}", *app().maker().offers().current()->credit),
                       "illu_freecoins_50coins.png"},
                      {"rateBtn", "+50", "illu_freecoins_50coins.png"},
                      {"fbShareBtn", "+10", "illu_freecoins_10coins.png"},
                      {"videoBtn", "+20", "illu_freecoins_20coins.png"}};
        for (Row& row : rows) {
            SCOPED_TRACE(row.button);
            const Bounds button = findNamed(row.button).bounds();
            std::optional<Bounds> heap;
            for (const Image& coins : allImages(row.coins)) {
                // Two rows use the picture of 50 coins, so the centre decides which button a heap
                // belongs to. The gold inside the frame is measured, not the frame, and the
                // optional stays empty if there is none.
                if (button.contains(coins.bounds().centre())) heap = painted(coins.bounds(), gold);
            }
            ASSERT_TRUE(heap);
            // Heights are counted from the button's top so that rows at different places can be
            // compared; left and right stay as they are on the screen, because the buttons share
            // one column.
            row.heap = {heap->left, heap->top - button.top, heap->right, heap->bottom - button.top};
            EXPECT_GE(findText(row.amount).bounds().left - heap->right, 3);
            EXPECT_GE(heap->top - button.top, 2);
            EXPECT_GE(button.bottom - heap->bottom, 5) << "on the button's face, above its lip";
        }
        // These names follow the order of the rows above, so a change there must be made here too.
        const Bounds &download = rows[0].heap, &rate = rows[1].heap, &share = rows[2].heap,
                     &video = rows[3].heap;
        EXPECT_GE(share.height(), 6.5);
        EXPECT_LE(share.width(), share.height() + 0.5) << "a coin, not a flat blob";
        // The download takes part in the comparison of heights but not in that of feet and right
        // edges below, as its heap is lifted.
        for (const Bounds& heap : {download, video}) EXPECT_NEAR(heap.height(), rate.height(), 0.75);
        for (const Bounds& heap : {rate, video}) {
            EXPECT_NEAR(heap.bottom, share.bottom, 0.75);
            EXPECT_NEAR(heap.right, share.right, 0.75);
        }

        // A spent offer fades its button, not its coins: they bring none of the button's colour with them.
        const Bounds panel = findImage("bg_popup_freecredits.png").bounds();
        // The popup is closed and opened again around the change of flags, so that it comes up
        // with all four offers spent.
        tap(Point{panel.right, panel.top});
        advance(300ms);
        profile().downloadEnabled = profile().rateEnabled = profile().fbShareEnabled =
            profile().videoEnabled = false;
        openFreeOffers();
        const auto plum = [](Color seen) { return seen.r < 0.55 && seen.b > 0.55; };
        for (const char* coins :
             {"illu_freecoins_50coins.png", "illu_freecoins_10coins.png", "illu_freecoins_20coins.png"}) {
            for (const Image& heap : allImages(coins)) {
                EXPECT_FALSE(painted(heap.bounds(), plum))
                    << coins << " carries a ring of the button's colour";
            }
        }
    }
}

TEST_F(FreeCoins, RatingPaysOnceForGood) {
    startAndWait();
    openFreeOffers();
    tapNamed("rateBtn");
    // Nothing is paid while the question is still open. The answer "Not now" then earns the coins
    // as well, since the answer itself is not what is rewarded.
    EXPECT_EQ(profile().credits(), 0);
    answer("Not now");
    expectSpentAndSaved("rateEnabled", 50);

    // Neither a return to the game nor a new level, which renews the video, brings the rating
    // back.
    suspend();
    comeBack();
    profile().nextLevel();
    openFreeOffers();
    tapAndWait("rateBtn");
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_EQ(profile().credits(), 50);
}

TEST_F(FreeCoins, AVideoPaysOnceALevel) {
    startAndWait();
    int starts = 0;
    // The callback is set before the popups are rebuilt, so the one start counted below also shows
    // that it survives the rebuilding.
    shop().giftPopup().setVideoCallback(owner(), [&] { ++starts; });
    shop().rebuildPopups();
    openFreeOffers();
    tapNamed("videoBtn");
    advance(4s);
    expectSpentAndSaved("videoEnabled", 20);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(analyticsIds(), Contains("bonus:video"));

    // Gives the next video time to be ready, so that the second press is refused for the level's
    // sake and not for want of a video.
    advance(3s);
    openFreeOffers();
    tapNamed("videoBtn");
    advance(4s);
    EXPECT_THAT(machine().ads().shown(), SizeIs(1));

    pressBack();
    advance(300ms);
    openPlaylist("Sing-along");
    // The new level renews the offer: 20 from before and 20 now make 40. Inside a playlist the
    // event also names the category.
    profile().nextLevel();
    openFreeOffers();
    tapNamed("videoBtn");
    advance(4s);
    EXPECT_EQ(profile().credits(), 40);
    EXPECT_THAT(analyticsIds(),
                Contains("bonus:video:category" + app().gameState().currentCategory->id + ":1"));
}

TEST_F(FreeCoins, AVideoThatFailsSaysSoAndStaysOnOffer) {
    startAndWait();
    // Set after the wait, when a video is already there, so it is the showing that fails and not
    // the loading.
    machine().ads().script().showError = "No signal";
    openFreeOffers();
    tapAndWait("videoBtn");
    EXPECT_EQ(popup(), "cAlert");
    EXPECT_TRUE(shows("No signal"));
    EXPECT_EQ(profile().credits(), 0);
    EXPECT_TRUE(profile().videoEnabled);
}

TEST_F(FreeCoins, OnlyAPostedSharePaysAndOnlyOnce) {
    startAndWait();
    openFreeOffers();
    tapNamed("fbShareBtn");
    answer("Sign in");
    // Signing in succeeds and the share itself is called off, so the signing in alone must pay
    // nothing.
    answer("Cancel");
    EXPECT_EQ(profile().credits(), 0);

    machine().socialNetwork().script().accept = true;
    // The second round presses a button already spent: the coins stay at 10 and the network sees
    // no second post.
    for (int attempt = 0; attempt < 2; ++attempt) {
        openFreeOffers();
        tapAndWait("fbShareBtn");
        if (attempt == 0) expectSpentAndSaved("fbShareEnabled", 10);
    }
    EXPECT_EQ(profile().credits(), 10);
    EXPECT_THAT(machine().socialNetwork().posts(), SizeIs(1));
    EXPECT_THAT(analyticsIds(), Contains("share facebook:lvl1"));
    // Exactly one request for each path, in this order, over all three attempts; asking again at
    // each share would make the list longer.
    EXPECT_THAT(machine().socialNetwork().requestedPaths(), ElementsAre("me", "me/friends"));
    EXPECT_TRUE(std::ranges::any_of(analyticsEvents(),
                                    [](const auto& event) { return !event.fields["facebook_id"].isNull(); }));
}

TEST_F(FreeCoins, EachAppPaysItsOwnCoinsOnce) {
    serviceOffers({30, 80});
    startAndWait();
    int coins = 0;
    for (int visit = 0; visit < 2; ++visit) {
        // Read before the visit, because following an app lets the other take its place. The test
        // accepts the two apps in either order.
        const int credit = *app().maker().offers().current()->credit;
        openFreeOffers();
        EXPECT_TRUE(shows(fmt::format("+{}", credit)));
        tapAndWait("downloadBtn");
        EXPECT_TRUE(shows(fmt::format("Earn {}\u00a0coins", credit)));
        EXPECT_FALSE(shows(fmt::format("App{}", credit))) << "its icon is all that tells the app";
        tapAndWait("downBtn");
        EXPECT_EQ(openedUrls().back(), fmt::format("https://apps.example/{}", credit));
        // The link is open but the player has not come back, so this app has paid nothing yet; the
        // coins arrive with comeBack().
        EXPECT_EQ(profile().credits(), coins);
        comeBack();
        coins += credit;
        EXPECT_EQ(profile().credits(), coins);
        EXPECT_EQ(analyticsIds().back(), fmt::format("incentive:App{}", credit));
    }
    // 30 + 80 = 110. The flag goes out when the last app is spent, not after the first.
    expectSpentAndSaved("downloadEnabled", 110);

    // The service still lists both apps, so what was followed must be remembered through a return,
    // a new level and a fresh start.
    suspend();
    comeBack();
    profile().nextLevel();
    start();
    advance(1s);
    openFreeOffers();
    EXPECT_FALSE(showsNamed("downloadBtn"));
    EXPECT_EQ(profile().credits(), 110);
}

TEST_F(FreeCoins, ASecondPressOnDownloadRecordsNothingMore) {
    serviceOffers({30, 80});
    startAndWait();
    // A copy, because the current offer may change with the first call while both calls must be
    // about the same app.
    const IncentiveApp shown = *app().maker().offers().current();
    shop().freeOffers().follow(shown);
    shop().freeOffers().follow(shown);
    advance(300ms);
    comeBack();
    // One saved entry and one payment, although the same app was followed twice before the return.
    EXPECT_THAT(readJson("incent_save").items(), SizeIs(1));
    EXPECT_EQ(profile().credits(), shown.credit);
}

TEST_F(FreeCoins, OffersThatChangeUnderAnOpenPopupBreakNothing) {
    serviceOffers({30});
    startAndWait();
    openFreeOffers();
    // The offer goes while its button is still on the screen. The press finds nothing to open, and
    // the popup stays and drops the button.
    offersArrive({});
    tapAndWait("downloadBtn");
    EXPECT_EQ(popup(), "giftPopup");
    EXPECT_FALSE(showsNamed("downloadBtn"));

    // Starts by closing a popup, so one must be open when it is called; that is why
    // openFreeOffers() comes before its second use.
    const auto openDownload = [this] {
        pressBack();
        offersArrive({30});
        openFreeOffers();
        tapAndWait("downloadBtn");
    };
    openDownload();
    // The open page is still about the app of 30 coins, which is no longer on offer. Its button
    // must close the page without opening a link, least of all that of the app of 80.
    offersArrive({80});
    tapAndWait("downBtn");
    EXPECT_THAT(openedUrls(), IsEmpty());
    EXPECT_EQ(popup(), "none");

    openFreeOffers();
    openDownload();
    // Here the app is still listed, though no longer first, so the press must find it by what it
    // is and not by its place.
    offersArrive({80, 90, 30});
    tapAndWait("downBtn");
    // Withdrawn between the press and the return, the app still pays its 30: what is owed does not
    // depend on the list.
    offersArrive({});
    comeBack();
    EXPECT_THAT(openedUrls(), ElementsAre("https://apps.example/30"));
    EXPECT_EQ(profile().credits(), 30);
}

TEST_F(FreeCoins, OneResumePaysOneReward) {
    serviceOffers({30});
    startAndWait();
    // Two rewards are now waiting, 30 for the app and 50 for the rating. The later one takes the
    // earlier one's place, so the first resume pays 50, not 80, and the second pays nothing.
    shop().freeOffers().follow(*app().maker().offers().current());
    shop().freeOffers().RateAppReflex();
    shop().onResume();
    shop().onResume();
    EXPECT_EQ(profile().credits(), 50);
}

TEST_F(FreeCoins, WhoeverOpenedTheShopHearsWhenTheOffersClose) {
    startAndWait();
    int closings = 0;
    bool coinZoneTouchable = true;
    shop().earlierScreens.coinZoneTouchable.connect(owner(), [&](bool on) { coinZoneTouchable = on; });
    shop().inappPopup().appear(owner(), [&] { ++closings; });
    advance(300ms);
    tapAndWait("btn_freecredits");
    // The opener hears once when the shop gives way to the offers and again when these are closed.
    // In between the coin zone must not take touches.
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(coinZoneTouchable);
    tapImage("close_bt.png");
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(coinZoneTouchable);
}

}  // namespace
