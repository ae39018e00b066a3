/*
 * Works out the puzzle's geometry and letters as plain values, without touching a display. For a
 * new level, layOutRack breaks the answer into lines and places their slots, while dealLetters
 * supplies the tiles. The remaining functions read the current slots and tiles and answer with
 * zero-based positions, which the caller then acts on. Nothing is kept between calls, so each
 * result holds only for the state that was passed in.
 */
#include "game/screens/game/puzzle_rules.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/utf8.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/screens/game/get_random_letters.hpp"

namespace game {
namespace {

/// A line that holds this much takes no further word.
constexpr int fullLine = 5;
/// A word that would bring a line to this many starts a new line.
constexpr int overfullLine = 10;
/// A line of this many letters is drawn smaller.
constexpr int crowdedLine = 11;
constexpr double crowdedScale = 0.8;

/// The lengths of a line's words.
using Line = std::vector<int>;

// Breaks only between words. "LET IT BE NOW" counts 3, then 5, which is full, so BE opens a second
// line and NOW joins it: {3, 2} and {2, 3}.
std::vector<Line> breakIntoLines(std::string_view answer) {
    std::vector<Line> lines(1);
    int count = 0;
    for (const std::string& word : split(answer, " ")) {
        const int length = qlen(word);
        if (count >= fullLine || count + length >= overfullLine) {
            lines.emplace_back();
            // Later lines start at 1 rather than 0, so four letters already fill them, where the
            // first line needs five.
            count = 1;
        }
        lines.back().push_back(length);
        count += length;
    }
    return lines;
}

// Scales each line by its own letter count, so a crowded line shrinks while its neighbour may keep
// full size.
void layOutLine(const Line& line, double y, const RackMetrics& metrics, std::vector<SlotPlace>& places) {
    const int letters = std::accumulate(line.begin(), line.end(), 0);
    const double scale = letters >= crowdedLine ? crowdedScale : 1;
    const double step = metrics.slotStep * scale;
    const double gap = metrics.wordGap * scale;

    // Centres the line on its first and last slots. For {3, 2} with a step of 10 and a gap of 6,
    // the span is 4 * 10 + 6 = 46, so the slots lie at -23, -13, -3, 13 and 23 from the centre.
    double x = metrics.centre.x - ((letters - 1) * step + (static_cast<double>(line.size()) - 1) * gap) / 2;
    for (const int length : line) {
        for (int i = 0; i < length; ++i) {
            places.push_back({{x, y}, scale});
            x += step;
        }
        x += gap;
    }
}

/// Takes the letter out of those that the answer still needs, and says whether it was among them.
bool claim(std::vector<std::string>& needed, const std::string& letter) {
    const auto found = std::ranges::find(needed, letter);
    if (found == needed.end()) return false;
    // Erases a single copy, so an answer with two As can claim two A tiles and no third.
    needed.erase(found);
    return true;
}

}  // namespace

std::vector<SlotPlace> layOutRack(std::string_view answer, const RackMetrics& metrics) {
    const std::vector<Line> lines = breakIntoLines(answer);
    std::vector<SlotPlace> places;
    // The first line is placed after one step has been added. With a step of 40, two lines land at
    // the centre and 40 below it.
    double y = metrics.centre.y - metrics.lineStep * static_cast<double>(lines.size()) / 2;
    for (const Line& line : lines) {
        y += metrics.lineStep;
        layOutLine(line, y, metrics, places);
    }
    return places;
}

std::vector<std::string> dealLetters(std::string_view answer, int tileCount, Random& random) {
    std::vector<std::string> letters = utf8::characters(spelling(answer));
    const auto fillers = getRandomLetters(random, tileCount - static_cast<int>(letters.size()));
    letters.insert(letters.end(), fillers.begin(), fillers.end());
    // Fixes the size at tileCount; anything beyond it is cut from the end.
    letters.resize(static_cast<std::size_t>(tileCount));
    return letters;
}

std::vector<std::size_t> unrevealedSlots(std::span<const RackSlot> slots) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].revealed) found.push_back(i);
    }
    return found;
}

std::vector<std::size_t> revealCandidates(std::span<const RackSlot> slots, std::string_view answer) {
    std::vector<std::size_t> unrevealed = unrevealedSlots(slots);
    std::vector<std::size_t> wrong;
    std::vector<std::size_t> empty;
    for (const std::size_t i : unrevealed) {
        // Slot positions count from 0, but qsub takes letter places from 1.
        const int place = static_cast<int>(i) + 1;
        if (!slots[i].used) {
            empty.push_back(i);
        } else if (*slots[i].used != qsub(answer, place, place)) {
            wrong.push_back(i);
        }
    }
    if (!wrong.empty()) return wrong;
    if (!empty.empty()) return empty;
    return unrevealed;
}

std::optional<std::size_t> tileToReveal(const TouchboardState& board, std::string_view letter) {
    // Checks only the removed and revealed flags, so a tile that already sits in a rack slot can
    // be chosen too.
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].value == letter && !board[i].removed && !board[i].revealed) return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> tilesToRemove(const TouchboardState& board, std::string_view answer) {
    std::vector<std::string> needed = utf8::characters(answer);
    // Revealed tiles go first, or a filler with the same letter would pass for one that is needed.
    for (const auto& tile : board) {
        if (tile.revealed) claim(needed, tile.value);
    }

    std::vector<std::size_t> fillers;
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (!board[i].removed && !board[i].revealed && !claim(needed, board[i].value)) fillers.push_back(i);
    }
    // A board with nothing removed marks the first use. Five fillers lose three, rounded up and
    // lowest index first; the second use then takes the other two.
    if (std::ranges::none_of(board, &TouchboardLetterState::removed))
        fillers.resize((fillers.size() + 1) / 2);
    return fillers;
}

}  // namespace game
