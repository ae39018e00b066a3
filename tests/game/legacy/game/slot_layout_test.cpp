/*
 * Checks the pure rules behind the board without any screen: how an answer is split into slots,
 * how far letters are lowered, and how a share falls as its input grows. rowsOf() turns slot
 * positions back into text, so the choice of rows can be compared as strings. The other layout
 * tests measure the boxes themselves, whose x is the centre of a slot.
 */
#include "game/legacy/game/slot_layout.hpp"

#include <gtest/gtest.h>

#include "game/legacy/game/achievements.hpp"
#include "game/legacy/game/board.hpp"

namespace game::legacy {
namespace {

constexpr Size content{320, 480};

/// The slots read back from their places: a blank for a gap and "/" for a new row.
std::string rowsOf(std::string_view answer) {
    std::string rows;
    const SlotPlan* previous = nullptr;
    // Held in a local, because previous points into it from one turn of the loop to the next.
    const auto slots = splitRack(answer, content, true);
    for (const SlotPlan& slot : slots) {
        if (previous != nullptr && slot.box.y > previous->box.y) rows += '/';
        // Neighbours within a word stand 1.1 widths apart, so more than 2 widths means that a
        // blank was skipped.
        if (previous != nullptr && slot.box.y == previous->box.y &&
            slot.box.x - previous->box.x > 2 * slot.box.w)
            rows += ' ';
        rows += slot.answer;
        previous = &slot;
    }
    return rows;
}

TEST(EarlierSlotLayout, KeepsWordsWholeOnAtMostTwoRows) {
    // The break need not fall in the middle: AB CD EF GH gives rows of 6 and 2 letters. Outer and
    // doubled blanks make no slots, and an empty answer gives no rows.
    const std::pair<const char*, const char*> cases[] = {
        {"Bingo", "BINGO"},
        {"Oh Susanna", "OH/SUSANNA"},
        {"A BB CCC", "A BB/CCC"},
        {"CCC BB A", "CCC/BB A"},
        {"AA B CC", "AA/B CC"},
        {"AB CD EF GH", "AB CD EF/GH"},
        {"ABC DEF GHI J", "ABC DEF GHI/J"},
        {"ABCD EFGH IJ K", "ABCD EFGH/IJ K"},
        {"A B CDEFGHIJ KL", "A B/CDEFGHIJ KL"},
        {"FÜR ÉLISE", "FÜR/ÉLISE"},
        {" two  blanks ", "TWO/BLANKS"},
        {"", ""},
    };
    for (const auto& [answer, rows] : cases) EXPECT_EQ(rowsOf(answer), rows);
}

TEST(EarlierSlotLayout, CentresEachRowAndShrinksLongAnswers) {
    const auto three = splitRack("ABC", content, true);
    // A slot is 320 / 11 wide and the step is 1.1 times that, which is 32, to either side of the
    // middle at 160.
    EXPECT_NEAR(three[0].box.x, 128, 1);
    EXPECT_EQ(three[1].box.x, 160);
    EXPECT_NEAR(three[2].box.x, 192, 1);
    EXPECT_DOUBLE_EQ(three[0].box.y, 0.62 * 480);

    const auto twoRows = splitRack("A B", content, false);
    // Two rows lie evenly about the line on which a single row would stand; the last argument
    // moves that line from 0.66 to 0.62 of the height.
    EXPECT_DOUBLE_EQ((twoRows[0].box.y + twoRows[1].box.y) / 2, 0.66 * 480);

    const std::pair<const char*, double> slotsAcross[] = {
        {"ABCDEFGHI", 11}, {"КАЛИНКА", 11}, {"ABCDEFGHIJ", 13}, {"ABCDE FGHIJ", 12}};
    for (const auto& [answer, across] : slotsAcross) {
        EXPECT_DOUBLE_EQ(splitRack(answer, content, true)[0].box.w, 320 / across) << answer;
    }
}

TEST(EarlierSlotLayout, KeepsTheSizeOfItsShareEvenWhereTheRowFillsTheWidth) {
    // The longest words of a long answer, which fill the row to the edges or a little past them.
    const std::pair<const char*, double> slotsAcross[] = {
        {"ABCDEFGHIJKL", 13}, {"A B CDEFGHIJ KL", 12}, {"AB CDEFGHIJK L", 12}, {"OH WONDERFUL A", 12}};
    for (const Size screen : {content, Size{360, 480}}) {
        for (const auto& [answer, across] : slotsAcross) {
            for (const SlotPlan& slot : splitRack(answer, screen, true))
                EXPECT_DOUBLE_EQ(slot.box.w, screen.w / across) << answer;
        }
        const auto word = splitRack("ABCDEFGHIJKL", screen, true);
        const double span = word.back().box.x - word.front().box.x + word.front().box.w;
        // Twelve slots span 11 steps of 1.1 widths and one more width, 13.1 in all. At 320 / 13
        // each that is about 322, a little past the screen.
        EXPECT_NEAR(span, screen.w * 13.1 / 13, 1);
        EXPECT_NEAR(word.front().box.x + word.back().box.x, screen.w, 1);
    }
}

TEST(EarlierRules, OnlyOldAppleSystemsLowerTheLetters) {
    EXPECT_EQ(letterYOffset(true, "6.1"), 2);
    // 10.3 has to be compared as a number, since as text it would sort before 7.0.
    for (const char* version : {"7.0", "10.3", ""}) EXPECT_EQ(letterYOffset(true, version), 0) << version;
    EXPECT_EQ(letterYOffset(false, "4.4"), 0);
}

TEST(EarlierRules, ProgressionFallsByLessAndLess) {
    // The values on either side of 30 and 150 pin the edges: the share drops between 29 and 30 but
    // not between 150 and 151.
    const std::pair<int, double> cases[] = {{29, 0.85}, {30, 0.6},  {60, 0.4},
                                            {150, 0.1}, {151, 0.1}, {180, 0.06}};
    for (const auto& [x, share] : cases) EXPECT_NEAR(GetProgression(x), share, 1e-9) << x;
}

}  // namespace
}  // namespace game::legacy
