/*
 * Follows a purchase from the press through the store's answer to the saved coins, and across runs
 * that end at awkward moments. The profile is credited and saved together with the purchase's id,
 * and then the store is told to finish it; an unfinished purchase is delivered again at the next
 * start, where the remembered id keeps it from being paid twice. Tests break in between these
 * steps by failing writes, killing the game or rewriting the store's file. The premium offer adds
 * a countdown that holds back its closing but not the saving.
 */
#include <ranges>
#include <set>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/shop/layout_inapp_popup.hpp"
#include "game/shop/shopping.hpp"

namespace {

using namespace support;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Answer = Transaction::State;
using Outcome = std::optional<PurchaseError>;

class Buying : public Shopping {
protected:
    // Returns whether the purchase could begin. The outcome comes later through the callback, and
    // an empty one means that it was paid.
    bool buy(int position) {
        return shop().storeManager().buy(owner(), inapps::at(app().kit().config, position),
                                         [this](Outcome outcome) { outcomes.push_back(outcome); });
    }

    /// Its 720 coins are saved, but the store cannot record that it is finished, as when the app ends right
    /// before.
    void buyAPackWhoseFinishIsLost() {
        store().script().answer = Answer::Purchased;
        buy(3);
        // Set after the purchase is under way and before its answer is handled, so that the write
        // which fails is that of the finish. The profile is another file and can still be saved.
        disk().failWrites("stand_in_store.json");
        advance(1s);
        ASSERT_EQ(savedCoins(), 720);
        disk().allowWrites();
    }

    std::vector<Outcome> outcomes;
};

TEST_F(Buying, EachPackCostsWhatItSaysAndPaysWhatItSays) {
    struct Pack {
        int coins;
        const char* price;
        const char* android;
        const char* apple;
    };
    const Pack packs[]{{2000, "£3.99", "cred2000", "credits2000"},
                       {350, "£0.79", "cred350", "credits350"},
                       {720, "£1.59", "creds720", "credits720"},
                       {4200, "£7.99", "cred4200", "credits4200"},
                       {10000, "£15.99", "cred10000", "credits10000"}};
    for (const bool apple : {false, true}) {
        switchOff();
        setup().device = apple ? "iphone" : "android";
        startPastTutorial(7);
        int coins = 7;
        for (const Pack& pack : packs) {
            openShop();
            // The price and the number of coins must hang on the same item; both being somewhere
            // in the shop would not show that they belong together.
            EXPECT_EQ(findText(pack.price).parent(), findText(std::to_string(pack.coins)).parent());
            tapText(pack.price);
            answer("Buy");
            // The balance runs on through all packs: 7, then 2007, 2357, 3077, 7277 and at last
            // 17277.
            coins += pack.coins;
            EXPECT_EQ(store().requested().back(), apple ? pack.apple : pack.android);
            EXPECT_TRUE(shows(std::to_string(coins)));
            EXPECT_EQ(savedCoins(), coins);
            EXPECT_EQ(popup(), "none");
        }
        EXPECT_EQ(store().name(), apple ? "apple" : "google");
        // Both stores end with nothing unfinished, but only on Android is each of the five packs
        // also consumed.
        EXPECT_THAT(store().consumed(), SizeIs(apple ? 0 : 5));
        EXPECT_THAT(store().unfinished(), IsEmpty());
    }
}

TEST_F(Buying, APackThatIsNotPaidForGivesNothing) {
    startPastTutorial(7);
    openShop();
    tapNamed("btn_2");
    answer("Cancel");
    EXPECT_THAT(systemTexts(), IsEmpty());

    store().script().answer = Answer::Failed;
    openShop();
    tapAndWait("btn_2");
    EXPECT_THAT(systemTexts(), Contains("Transaction Failed"));
    answer("Ok");

    store().script().purchasesAllowed = false;
    openShop();
    tapAndWait("btn_2");
    EXPECT_THAT(systemTexts(), Contains("Can't make purchase. Please disable store lock"));

    // Three presses but two requests: with purchases locked, the store is not asked at all.
    EXPECT_THAT(store().requested(), SizeIs(2));
    EXPECT_THAT(store().unfinished(), IsEmpty());
    EXPECT_EQ(profile().credits(), 7);
}

TEST_F(Buying, TheBuyerHearsEachOutcomeOnce) {
    startPastTutorial();
    for (const Answer state : {Answer::Purchased, Answer::Cancelled, Answer::Revoked, Answer::Failed}) {
        store().script().answer = state;
        EXPECT_TRUE(buy(inapps::skipSong));
        advance(100ms);
    }
    // A report that nobody has asked for; it must not reach the earlier buyer as a fifth outcome.
    store().report("nextlev", Answer::Purchased);
    advance(100ms);
    EXPECT_THAT(outcomes, ElementsAre(std::nullopt, PurchaseError::Cancelled, PurchaseError::Revoked,
                                      PurchaseError::Failed));
}

TEST_F(Buying, ASilentStoreBlocksOtherPurchasesForFiveSeconds) {
    startPastTutorial();
    // This answer brings no outcome, so the manager goes on waiting. It still refuses at 4.9 s and
    // accepts again at 5.1 s, and the refused buyer is the one who hears AlreadyPurchasing.
    store().script().answer = Answer::Restored;
    EXPECT_TRUE(buy(1));
    advance(4900ms);
    EXPECT_FALSE(buy(2));
    advance(200ms);
    EXPECT_TRUE(buy(2));
    EXPECT_THAT(outcomes, ElementsAre(PurchaseError::AlreadyPurchasing));
    EXPECT_EQ(profile().credits(), 0);
}

TEST_F(Buying, OnlyOnePressCountsInAClockSecond) {
    startPastTutorial();
    store().script().answer = Answer::Purchased;
    const WallTime second = calendar();
    for (int press = 0; press < 2; ++press) {
        openShop();
        // Sets the calendar back before each press, so both fall in the same second however long
        // the steps between them took. The second press buys nothing and leaves the shop open.
        setCalendar(second);
        tapAndWait("btn_2");
    }
    EXPECT_EQ(profile().credits(), 350);
    EXPECT_EQ(popup(), "inappPopup");
}

TEST_F(Buying, AKillBetweenPaymentAndCreditLosesNothing) {
    startPastTutorial();
    // The store takes the payment but does not tell the game, so the kill comes with the purchase
    // paid and no coins credited.
    store().script().silent = true;
    openShop();
    tapNamed("btn_3");
    answer("Buy");
    ASSERT_EQ(profile().credits(), 0);
    // The first start delivers the purchase. The second must find it finished and add nothing, so
    // both expect 720.
    for (int run = 0; run < 2; ++run) {
        kill();
        start();
        EXPECT_EQ(profile().credits(), 720);
    }
}

TEST_F(Buying, AKillAfterTheCoinsAreSavedPaysNothingTwice) {
    startPastTutorial();
    buyAPackWhoseFinishIsLost();
    // On the first start the store still offers the purchase whose finish was lost. The profile
    // knows its id, so it is finished without paying; the second start has nothing left to do.
    for (int run = 0; run < 2; ++run) {
        kill();
        start();
        EXPECT_EQ(profile().credits(), 720);
        EXPECT_THAT(store().unfinished(), IsEmpty());
    }
    store().script().answer = Answer::Purchased;
    buy(3);
    advance(1s);
    EXPECT_EQ(profile().credits(), 1440) << "a new purchase of the same pack is no second delivery";
}

TEST_F(Buying, APurchaseAfterTheStoreLostItsRecordStillPays) {
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "record deleted" : "record damaged");
        // Profile and store begin empty in both cases, or the second would start with the coins
        // and ids of the first.
        switchOff();
        removeDocument("quiz_profile");
        removeDocument("stand_in_store.json");
        startPastTutorial();
        store().script().answer = Answer::Purchased;
        buy(3);
        advance(1s);
        ASSERT_EQ(savedCoins(), 720);
        ASSERT_THAT(savedProfile()["creditedTransactions"].items(), SizeIs(1));

        // The profile still holds the id of the purchase, and the store starts with no memory of it.
        kill();
        if (deleted) removeDocument("stand_in_store.json");
        if (!deleted) writeDocument("stand_in_store.json", "{\"lastId\": ");
        start();
        store().script().answer = Answer::Purchased;
        buy(3);
        advance(1s);
        // 720 + 720. If the store, having forgotten its count, gives out an id again, the new
        // purchase must not be taken for the remembered one, which would leave the balance at 720.
        EXPECT_EQ(profile().credits(), 1440);
        EXPECT_EQ(savedCoins(), 1440);
        EXPECT_THAT(store().unfinished(), IsEmpty());
    }
}

TEST_F(Buying, APaymentDuringTheTutorialIsCreditedOnceWhenItEnds) {
    start();
    store().script().answer = Answer::Purchased;
    buy(2);
    advance(1s);
    kill();
    start();
    store().script().answer = Answer::Purchased;
    buy(1);
    advance(1s);
    // Payments made in the tutorial stay with the store, unfinished and uncredited, through the
    // kill and into the next run.
    EXPECT_EQ(profile().credits(), 0);
    EXPECT_THAT(store().unfinished(), SizeIs(2));

    // A win ends the tutorial.
    openPlaylist("Sing-along");
    tap(findNamed("vinyl_disc").bounds().centre());
    advance(1600ms);
    for (const Object& tile : boardTiles() | std::views::take(9)) tap(tile);
    advance(1s);
    ASSERT_FALSE(profile().tutorial());
    // Both payments are credited at the end of the tutorial. 2000 + 350 make 2350, and the other 3
    // come with the win.
    EXPECT_EQ(profile().credits(), 2353);
    EXPECT_EQ(savedCoins(), 2353);
    EXPECT_THAT(store().unfinished(), IsEmpty());
    EXPECT_THAT(store().consumed(), SizeIs(2));
    // Purchases held back by the tutorial pay without telling the buyer.
    EXPECT_THAT(outcomes, IsEmpty());

    kill();
    start();
    EXPECT_EQ(profile().credits(), 2353);
}

TEST_F(Buying, DuringTheTutorialTheStoresAnswerLetsTheNextPurchaseStartAtOnce) {
    start();
    for (const Answer state : {Answer::Purchased, Answer::Cancelled, Answer::Failed}) {
        store().script().answer = state;
        EXPECT_TRUE(buy(2));
        advance(100ms);
        // Whatever the store answers, the manager is free again within 100 ms and does not need
        // the five seconds it gives a silent store.
        EXPECT_FALSE(shop().storeManager().purchasing());
    }
    EXPECT_TRUE(buy(1));
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Buying, TheFileRemembersWhatWasCreditedAndDistrustsADamagedList) {
    const Json latest = Json::array({"40", "41"});
    struct Case {
        const char* what;
        std::optional<Json> remembered;
        int coins;
    };
    // The store holds purchase "41" as unfinished. A sound list with that id means it is already
    // paid, so 0 coins; no list, or a list with anything but strings in it, is set aside whole,
    // and the 350 are paid.
    const Case cases[]{{"a file of an earlier version", std::nullopt, 350},
                       {"the purchase remembered", latest, 0},
                       {"a list that is no list", Json("41"), 350},
                       {"a list with a number in it", Json::array({"40", 41}), 350},
                       {"a number beside the purchase", Json::array({40, "41"}), 350}};
    for (const auto& [what, remembered, coins] : cases) {
        SCOPED_TRACE(what);
        switchOff();
        editProfile(Json::object({{"tutorial", false}, {"credits", 0}}));
        if (remembered) editProfile(Json::object({{"creditedTransactions", *remembered}}));
        const Json unfinished = Json::object({{"id", "41"}, {"product", "cred350"}});
        writeJson("stand_in_store.json",
                  Json::object({{"lastId", 41}, {"unfinished", Json::array({unfinished})}}));
        start();
        EXPECT_EQ(profile().credits(), coins);
        EXPECT_THAT(store().unfinished(), IsEmpty());
        // Paid or not, the purchase must end up in a proper list again.
        EXPECT_EQ(savedProfile()["creditedTransactions"].items().back(), Json("41"));
    }
}

TEST_F(Buying, APurchaseIsRememberedUntilTheStoreLetsGoOfItHoweverManyItHolds) {
    constexpr int payments = 60;
    constexpr int pack = 350;
    Json unfinished = Json::array();
    for (int id = 1; id <= payments; ++id) {
        unfinished.push(Json::object({{"id", std::to_string(id)}, {"product", "cred350"}}));
    }
    editProfile(Json::object({{"tutorial", false}, {"credits", 0}}));
    writeJson("stand_in_store.json", Json::object({{"lastId", payments}, {"unfinished", unfinished}}));
    // The store cannot record that any is finished, as when the app ends before it can.
    disk().failWrites("stand_in_store.json");
    start();
    ASSERT_EQ(savedCoins(), payments * pack);
    // All 60 are credited, 60 * 350 = 21000, and the store still lists every one of them.
    ASSERT_THAT(readJson("stand_in_store.json")["unfinished"].items(), SizeIs(payments));

    disk().allowWrites();
    kill();
    start();
    // Every purchase is delivered a second time, so all 60 ids must have been kept. A list cut to
    // a fixed shorter length would pay again for those it had dropped.
    EXPECT_EQ(profile().credits(), payments * pack);
    EXPECT_THAT(readJson("stand_in_store.json")["unfinished"].items(), IsEmpty());

    // Once the store has let them go, they are forgotten.
    kill();
    start();
    store().script().answer = Answer::Purchased;
    buy(2);
    advance(100ms);
    // 61 * 350 = 21350. The list holds the new id alone, as the store no longer has any of the
    // others to deliver.
    EXPECT_EQ(savedCoins(), (payments + 1) * pack);
    EXPECT_THAT(savedProfile()["creditedTransactions"].items(), SizeIs(1));
}

TEST_F(Buying, AFailedSaveNeitherLosesAPurchaseNorPaysItTwice) {
    enum class Then { Killed, SavedByTheGame, SavedByTheRetry };
    for (const Then then : {Then::Killed, Then::SavedByTheGame, Then::SavedByTheRetry}) {
        SCOPED_TRACE(static_cast<int>(then));
        switchOff();
        // The case before has left premium bought in the saved profile.
        editProfile(Json::object({{"premium", false}}));
        startPastTutorial();
        disk().failWrites("quiz_profile");
        store().script().answer = Answer::Purchased;
        buy(inapps::premium);
        // Long enough for the game to try saving again, which fails too. Until the profile is on
        // disk the store must keep the purchase, as it is the last record of the payment.
        advance(6s);
        EXPECT_THAT(store().consumed(), IsEmpty());
        EXPECT_THAT(store().unfinished(), SizeIs(1));

        disk().allowWrites();
        // Leaving the game saves the profile; in the third case nothing is done but to wait for
        // the next try. Either lets the purchase be finished, while the killed run leaves it to
        // the next start.
        if (then == Then::SavedByTheGame) suspend();
        if (then == Then::SavedByTheRetry) advance(6s);
        EXPECT_THAT(store().consumed(), SizeIs(then == Then::Killed ? 0 : 1));
        kill();
        start();
        // All three ways lead to the same balance: after the kill the store delivers again, and in
        // the other two the file already has the 500.
        EXPECT_EQ(savedCoins(), 500);
        EXPECT_EQ(savedProfile()["premium"], Json(true));
        EXPECT_THAT(store().unfinished(), IsEmpty());
    }
}

TEST_F(Buying, AWaitingPurchaseWaitsForARunOfItsOwnStore) {
    struct Case {
        const char* waitsFor;
        const char* product;
        const char* otherDevice;
        const char* ownDevice;
    };
    for (const auto& [waitsFor, product, otherDevice, ownDevice] :
         {Case{"google", "cred350", "iphone", "android"}, Case{"apple", "credits350", "android", "iphone"}}) {
        SCOPED_TRACE(waitsFor);
        switchOff();
        removeDocument("quiz_profile");
        editProfile(Json::object({{"tutorial", false}, {"credits", 0}}));
        // As a run of its store leaves it, as an earlier version did with ids, and with the product alone.
        const Json unfinished =
            Json::array({Json::object({{"id", "a-1"}, {"product", product}, {"store", waitsFor}}),
                         Json::object({{"id", "a-2"}, {"product", product}}), Json(product)});
        writeJson("stand_in_store.json", Json::object({{"lastId", 2}, {"unfinished", unfinished}}));
        // Kept as written, to show that a run with the other store neither credits these purchases
        // nor touches the file.
        const auto ledger = readDocument("stand_in_store.json");

        setup().device = otherDevice;
        start();
        EXPECT_THAT(systemTexts(), IsEmpty());
        EXPECT_EQ(profile().credits(), 0);
        EXPECT_EQ(readDocument("stand_in_store.json"), ledger);
        // Its own purchase, once finished, has the ledger written anew.
        store().script().answer = Answer::Purchased;
        buy(2);
        advance(1s);
        ASSERT_EQ(savedCoins(), 350);
        kill();

        setup().device = ownDevice;
        start();
        // The run's own 350 and the three purchases that waited. They must have come through the
        // rewriting of the ledger by the other store.
        EXPECT_EQ(profile().credits(), 4 * 350);
        EXPECT_EQ(savedCoins(), 4 * 350);
        EXPECT_THAT(readJson("stand_in_store.json")["unfinished"].items(), IsEmpty());
    }
}

TEST_F(Buying, APurchaseCreditedWithoutItsFinishIsNotPaidAgainAfterARunOfTheOtherStore) {
    setup().device = "android";
    startPastTutorial();
    buyAPackWhoseFinishIsLost();
    kill();

    setup().device = "iphone";
    // This run saves the profile while the purchase waits for the other store. If it dropped the
    // id as no longer needed, the third run would pay again and show 1440.
    start();
    suspend();
    kill();

    setup().device = "android";
    start();
    EXPECT_EQ(profile().credits(), 720);
    EXPECT_THAT(store().unfinished(), IsEmpty());
}

TEST_F(Buying, AnUnknownProductIsReportedAndGivesNothing) {
    startPastTutorial();
    // The name the pack has in the Apple store, which this run's store does not know. The purchase
    // is finished all the same, or it would be reported at each start.
    store().report("credits2000", Answer::Purchased);
    advance(300ms);
    EXPECT_THAT(systemTexts(), Contains("Unknown Inapp credits2000"));
    EXPECT_EQ(profile().credits(), 0);
    EXPECT_THAT(store().unfinished(), IsEmpty());
}

TEST_F(Buying, TheShopKeepsItsPricesOfflineAndWhenRebuilt) {
    services().setDown(true);
    editProfile(Json::object({{"tutorial", false}, {"credits", 7}}));
    launch();
    // Offline from the very first run, there is no price to show yet.
    EXPECT_EQ(shop().inappPopup().item(1).label().text(), "empty");

    services().setDown(false);
    // One run with the service up fetches the prices; the next, offline again, has to show them
    // from what was kept, also after the popups are rebuilt.
    start();
    services().setDown(true);
    start();
    shop().rebuildPopups();
    openShop();
    EXPECT_TRUE(shows("£15.99"));
    pressBack();
    advance(300ms);
    EXPECT_EQ(popup(), "none");
    EXPECT_FALSE(shows("£15.99"));
}

TEST_F(Buying, TheShopBuiltFromTheLayoutShowsOnceUntilHidden) {
    startPastTutorial();
    LayoutInappPopup holder(app().kit());
    holder.create();
    EXPECT_TRUE(holder.show());
    // Showing it twice is refused, so one hide() is enough to take it away.
    EXPECT_FALSE(holder.show());
    advance(250ms);
    EXPECT_TRUE(showsNamed("dark_bg"));
    holder.hide();
    advance(250ms);
    EXPECT_FALSE(showsNamed("dark_bg"));
}

class PremiumOffer : public Shopping {
protected:
    /// Until it has slid in.
    void openOffer() {
        shop().premiumPopup().appear(owner(), [this] { ++closings; });
        advance(420ms);
    }

    int closings = 0;
};

TEST_F(PremiumOffer, ClosesOnlyAfterItsCountdown) {
    startPastTutorial();
    // The second showing must count down from 3 again and not stay free to close.
    for (int showing = 1; showing <= 2; ++showing) {
        openOffer();
        for (const char* digit : {"3", "2", "1"}) {
            // Late in each digit's second, when the button and the back key must still do nothing.
            advance(800ms);
            EXPECT_EQ(findText(digit).parent(), findNamed("close_button_premium").parent());
            tapNamed("close_button_premium");
            pressBack();
            ASSERT_TRUE(shop().premiumPopup().active());
            advance(140ms);
        }
        advance(100ms);
        tapNamed("close_button_premium");
        // The press starts the closing, and the listener is told when the popup has slid out,
        // within the next 450 ms.
        EXPECT_EQ(closings, showing - 1);
        advance(450ms);
        EXPECT_EQ(closings, showing);
        EXPECT_EQ(popup(), "none");
    }
}

TEST_F(PremiumOffer, AnUpgradeIsSavedAtOnceButWaitsForTheCountdown) {
    startPastTutorial();
    openOffer();
    tapText("Go Premium");
    answer("Buy");
    // The coins and the upgrade are on disk while the offer is still open, so a kill during the
    // countdown would lose neither.
    EXPECT_EQ(savedCoins(), 500);
    EXPECT_EQ(savedProfile()["premium"], Json(true));
    EXPECT_THAT(store().consumed(), ElementsAre("premium"));

    // Bought during the countdown, the offer stays open when that ends and waits for the player to
    // close it.
    advance(4s);
    EXPECT_EQ(closings, 0);
    pressBack();
    advance(450ms);
    EXPECT_EQ(closings, 1);
}

TEST_F(PremiumOffer, AnyAnswerOfTheStoreClosesItAfterTheCountdown) {
    setup().device = "iphone5";
    startPastTutorial();
    // The purchase comes last, because each round expects a player without premium.
    for (const Answer state : {Answer::Cancelled, Answer::Failed, Answer::Purchased}) {
        EXPECT_FALSE(profile().premium);
        store().script().answer = state;
        openOffer();
        // Past the three seconds of the countdown, so that the store's answer itself closes the
        // offer.
        advance(3100ms);
        tapText("Go Premium");
        advance(500ms);
        EXPECT_EQ(popup(), "none");
        if (state == Answer::Failed) answer("Ok");
    }
    EXPECT_EQ(closings, 3);
    EXPECT_TRUE(profile().premium);
    EXPECT_EQ(profile().credits(), 500);
    EXPECT_EQ(store().requested().back(), "premiumPL");
}

TEST_F(PremiumOffer, ShowsThePriceOfThePreviousRunsListing) {
    setup().locale = "ru_RU";
    startPastTutorial();
    openOffer();
    EXPECT_TRUE(shows("Премиум"));
    EXPECT_TRUE(shows("(1.79€)"));
    // The listing that arrives during a run does not change the price already on the offer; the
    // next run shows it.
    start();
    openOffer();
    EXPECT_TRUE(shows("(149\u00a0₽)"));
}

}  // namespace
