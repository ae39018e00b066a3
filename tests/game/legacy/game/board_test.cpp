/*
 * Plays the letter board through taps and reads the outcome back from the tiles on show, so
 * places, sounds and colours are checked as a player meets them. A test starts with play(), which
 * sets the answer and the twelve tiles, then moves letters with spell() or a tap on a slot. The
 * verdict is read through won(), which itself lets 400 ms pass.
 */
#include "game/legacy/game/spelling.hpp"

namespace game::legacy {
namespace {

using EarlierBoard = Spelling;

TEST_F(EarlierBoard, ATileGoesToTheFirstFreeSlotAndComesBack) {
    play();
    EXPECT_TRUE(shows("Song title"));
    spell("OXS");
    EXPECT_EQ(rackText(), "OXS______");
    EXPECT_NEAR(findNamed("tile_0").bounds().width(), findNamed("slot_1").width(), 0.01);

    push("slot_2");
    EXPECT_EQ(rackText(), "O_S______");
    EXPECT_EQ(boardText(), "HUSANNAXYZ");
    spell("H");
    EXPECT_EQ(rackText(), "OHS______");
}

TEST_F(EarlierBoard, TilesSoundUnlessTheSoundIsOff) {
    play();
    tapNamed("tile_0");
    EXPECT_EQ(audio().soundOn(1), kit().sounds.popLow);
    advance(1s);
    tapNamed("tile_0");
    EXPECT_EQ(audio().soundOn(1), kit().sounds.rackTap);
    advance(1s);

    earlier().session.IsSoundActive = false;
    tapNamed("tile_0");
    EXPECT_FALSE(audio().isBusy(1));
}

TEST_F(EarlierBoard, AWrongAnswerFlashesRedAndRevealedLettersEndGreen) {
    play("Aa", "AAXXXXXXXXXX");
    reveal();
    const Text revealed = letter(0);
    spell("X");
    advance(500ms);
    EXPECT_GT(revealed.fill().r, 0.8);
    EXPECT_GT(letter(2).fill().r, 0.8);
    EXPECT_FALSE(won());
    // The wait inside won() has outlasted the flash, so both tiles are back in their own colours.
    EXPECT_EQ(revealed.fill(), green);
    EXPECT_EQ(letter(2).fill(), dark);

    // With no slot free, a further tile stays where it is.
    spell("A");
    EXPECT_EQ(boardText(), "AXXXXXXXXX");
    EXPECT_GT(letter(2).fill().r, dark.r);
}

TEST_F(EarlierBoard, ATileTakenBackBeforeTheVerdictGivesNone) {
    play("Ab", "ABXXXXXXXXXX");
    spell("AB");
    tapNamed("slot_2");
    EXPECT_FALSE(won());
    spell("B");
    EXPECT_TRUE(won());
}

TEST_F(EarlierBoard, AccentedAndCyrillicLettersAreWholeTiles) {
    play("Für Элиза", "аFüRЭлизXYZW");
    // Eight slots for eight characters, though ü and the Cyrillic letters take two bytes each in
    // UTF-8.
    EXPECT_EQ(rackText(), "________");
    spell("FüRЭлиза");
    EXPECT_TRUE(won());
}

}  // namespace
}  // namespace game::legacy
