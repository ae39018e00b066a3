/*
 * Buys the three helps of the game screen, which reveal a letter, remove fillers and lengthen the
 * excerpt, and checks what each does to the tiles, the coins and the buttons. A purchase takes two
 * presses, one to open the popup and one to confirm, which reveal() and removeLetters() bundle.
 * Coins are set through play() or the saved profile, so a test can sit exactly at or just under a
 * price. Use of a help is tied to the level and is renewed by the next one.
 */
#include "game/legacy/game/spelling.hpp"

namespace game::legacy {
namespace {

using EarlierJokers = Spelling;

TEST_F(EarlierJokers, RevealFixesARightLetterInAnEmptySlot) {
    play("Abc", "XXXXXXXXXCBA", 60);
    spell("XX");
    tapNamed("revealButton");
    advance(1s);
    tapNamed("use_reveal");
    advance(450ms);
    // Looks in while the stars are still on show, before the letter has settled.
    EXPECT_GT(findNamed("stars_1").bounds().width(), 10);
    advance(1s);
    // Slots 1 and 2 are taken by wrong letters, so the only empty slot is the third and it gets C.
    // The 60 coins held are exactly the price.
    EXPECT_EQ(rackText(), "XXC");
    EXPECT_EQ(letterIn(3).fill(), green);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(shows("0"));
    EXPECT_TRUE(sent("click:revealletter"));
    EXPECT_TRUE(sent("reveal letter:Sing-along:lvl1"));

    push("slot_3");
    EXPECT_EQ(rackText(), "XXC");
}

TEST_F(EarlierJokers, RevealingAloneWinsFromAFullWrongRack) {
    play("Abc", "ABCXXXXXXXXX");
    spell("BCA");
    // No slot is empty here, so each reveal replaces a wrong letter instead.
    for (int i = 0; i < 3; ++i) reveal();
    EXPECT_TRUE(won());
    EXPECT_EQ(coins(), 1000 - 3 * RevealPrice + 3);
    EXPECT_EQ(saved().level[1], 2);
}

TEST_F(EarlierJokers, RevealCostsNothingWhenItFindsNoLetter) {
    play("A", "XXXXXXXXXXXX");
    reveal();
    EXPECT_EQ(rackText(), "_");
    EXPECT_EQ(coins(), 1000);
}

TEST_F(EarlierJokers, NoPopupOpensWhileALetterMovesAndDecliningIsFree) {
    play();
    for (const char* button : {"revealButton", "giftButton"}) {
        // The tile is still on its way when the button is pressed, so that press is ignored. The
        // same press a second later opens the popup.
        tap(boardLetters().front());
        push(button);
        EXPECT_TRUE(kit().currentPopUp.empty()) << button;
        push(button);
        push("btn_close");
    }
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(boardText(), "SUSANNAXYZ");
}

TEST_F(EarlierJokers, RemoveTakesHalfTheFillersThenTheRestAndRenewsWithTheLevel) {
    play("Bingo", "XBXIXNXGXOXX");
    removeLetters();
    // Twelve tiles less the 5 of the answer make 7 fillers. The first removal takes 4 of them,
    // half rounded up, and the second the other 3.
    EXPECT_EQ(boardText().size(), 8U);
    EXPECT_TRUE(sent("delete letter:Sing-along:lvl1"));
    removeLetters();
    EXPECT_EQ(boardText(), "BINGO");
    EXPECT_EQ(coins(), 1000 - 2 * RemovePrice);
    EXPECT_EQ(findNamed("giftButton").alpha(), 0.5);

    solve();
    push("continue");
    EXPECT_EQ(boardText().size(), 12U);
    for (const Text& shown : boardLetters()) EXPECT_EQ(shown.rotation(), 0);
    removeLetters();
    EXPECT_EQ(boardText().size(), 11U);
}

TEST_F(EarlierJokers, RemoveTakesFillersFromTheSlotsLast) {
    play();
    spell("XY");
    removeLetters();
    EXPECT_EQ(boardText(), "OHSUSANNA");
    // Two of the three fillers go: Z from the board first, then one of the two in the slots.
    EXPECT_EQ(std::ranges::count(rackText(), '_'), 8);
    removeLetters();
    EXPECT_EQ(rackText(), "_________");
}

TEST_F(EarlierJokers, RemoveSparesARevealedCopyOfALetter) {
    play("Abcdefghijk", "ABCDEFGHIJKA");
    // The answer needs one A and the board has two. Slot 1 holds the last tile, as tiles count
    // from 0, so the removal has to take the A of tile 0.
    saved().aCryp[1] = {{.RackId = 1, .LetterId = 11, .fixed = true, .usable = true, .revealed = true}};
    earlier().game.screen->RemiseEnPlaceLetters();
    removeLetters();
    EXPECT_EQ(rackText(), "A__________");
    EXPECT_EQ(boardText(), "BCDEFGHIJK");
}

TEST_F(EarlierJokers, TheLongerExcerptNeedsAListenAndIsSoldOnceALevel) {
    play();
    push("durationBtn");
    push("use_duration");
    EXPECT_TRUE(shows(text("music_once")));
    EXPECT_EQ(coins(), 1000);
    pressBack();
    advance(1s);

    // Closing the message and waiting a second is enough for the same request to be sold now.
    push("durationBtn");
    push("use_duration");
    EXPECT_EQ(coins(), 1000 - LengthPrice);
    EXPECT_TRUE(earlier().mManager.playing());
    push("durationBtn");
    EXPECT_TRUE(kit().currentPopUp.empty());
    EXPECT_EQ(findNamed("durationBtn").alpha(), 0.5);

    solve();
    push("continue");
    EXPECT_EQ(findNamed("durationBtn").alpha(), 1);
}

TEST_F(EarlierJokers, APlayerShortOfCoinsIsToldAndLedToTheShop) {
    const struct {
        int coins;
        std::vector<const char*> presses;
    } cases[] = {{59, {"revealButton"}},
                 {59, {"giftButton"}},
                 {59, {"durationBtn"}},
                 {89, {"giftButton", "use_remove"}},
                 {79, {"durationBtn", "use_duration"}}};
    play();
    // Listening first leaves the lack of coins as the only reason to refuse the longer excerpt.
    push("vinyl_disc");
    for (const auto& [held, presses] : cases) {
        SCOPED_TRACE(presses.back());
        // With 59 coins no popup opens at all. With 89 or 79 the popup opens and the refusal comes
        // on confirming.
        saved().credits = held;
        for (const char* button : presses) push(button);
        EXPECT_TRUE(shows(text("enough_credits")));
        pressBack();
        advance(1s);
        EXPECT_TRUE(app().shop().inappPopup().isOpen());
        pressBack();
        advance(1s);
        EXPECT_EQ(coins(), held);
        EXPECT_EQ(boardText(), "OHSUSANNAXYZ");
    }
}

}  // namespace
}  // namespace game::legacy
