/*
 * Checks the rules of the puzzle without starting the game: where the slots of an answer go, which
 * slots a reveal may fill and which tiles a removal takes. Each case passes plain values to one
 * function and compares places or zero-based indices, so no state is shared between tests.
 */
#include "game/screens/game/puzzle_rules.hpp"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/utf8.hpp"

namespace game {
namespace {

using testing::ElementsAre;

constexpr RackMetrics metrics{.centre = {100, 200}, .slotStep = 10, .lineStep = 30, .wordGap = 4};

TouchboardState boardOf(std::string_view letters) {
    TouchboardState board;
    for (const std::string& letter : utf8::characters(letters)) board.push_back({.value = letter});
    return board;
}

TEST(RackLayout, BreaksLinesBetweenWords) {
    using SlotsAtHeight = std::map<double, int>;
    // Maps the height of each line to its number of slots. Lines spread evenly about 215, so two
    // stand at 200 and 230. A single word of ten is not broken and stands at 230. Spaces take no
    // slot, wherever they are.
    const std::vector<std::pair<const char*, SlotsAtHeight>> cases{
        {"Tam Zelo", {{215, 7}}},
        {"Abcde Fghi", {{200, 5}, {230, 4}}},
        {"Ab Cdefghij", {{200, 2}, {230, 8}}},
        {"Abcde Fghi Jkl", {{185, 5}, {215, 4}, {245, 3}}},
        {"Abcdefghij", {{230, 10}}},
        {" Ёж  и ", {{215, 3}}},
    };
    for (const auto& [answer, expected] : cases) {
        SlotsAtHeight lines;
        for (const SlotPlace& place : layOutRack(answer, metrics)) ++lines[place.at.y];
        EXPECT_EQ(lines, expected) << answer;
    }
}

TEST(RackLayout, CentresALineAndShrinksACrowdedOne) {
    std::vector<double> across;
    for (const SlotPlace& place : layOutRack("Ab C", metrics)) across.push_back(place.at.x);
    // B to C is 10 + 4 = 14, and the row of 24 is centred on 100, from 88 to 112.
    EXPECT_THAT(across, ElementsAre(88, 98, 112));

    const SlotPlace crowded = layOutRack("Abcdefghijk", metrics).front();
    // Eleven slots shrink to a step of 8: ten steps make 80, so the first stands at 100 - 40 = 60.
    EXPECT_DOUBLE_EQ(crowded.scale, 0.8);
    EXPECT_DOUBLE_EQ(crowded.at.x, 60);
}

// X is wrong, so slot 2 comes first; once it is right, the empty slot 3; once all are right, every
// slot not yet revealed.
TEST(RevealRule, PrefersWrongSlotsThenEmptyOnes) {
    std::vector<RackSlot> slots{{.used = "A", .revealed = true}, {.used = "B"}, {.used = "X"}, {}};
    EXPECT_THAT(revealCandidates(slots, "ABCD"), ElementsAre(2));
    slots[2].used = "C";
    EXPECT_THAT(revealCandidates(slots, "ABCD"), ElementsAre(3));
    slots[3].used = "D";
    EXPECT_THAT(revealCandidates(slots, "ABCD"), ElementsAre(1, 2, 3));
}

// Five tiles are not needed: Q, the second A, X, Y and Z. Half, rounded up, is three, and the next
// call takes the other two.
TEST(RemoveRule, TakesHalfOfTheFillersAndThenTheRest) {
    TouchboardState board = boardOf("QAABCDEFGXYZ");
    EXPECT_THAT(tilesToRemove(board, "ABCDEFG"), ElementsAre(0, 2, 9));
    board[0].removed = board[2].removed = board[9].removed = true;
    EXPECT_THAT(tilesToRemove(board, "ABCDEFG"), ElementsAre(10, 11));
}

// The revealed A at 1 serves the answer, which leaves the one at 0 to spare.
TEST(RemoveRule, TakesAFillerThatRepeatsARevealedLetter) {
    TouchboardState board = boardOf("AABCDEFGHIJK");
    board[1].revealed = true;
    EXPECT_THAT(tilesToRemove(board, "ABCDEFGHIJK"), ElementsAre(0));
}

}  // namespace
}  // namespace game
