/*
 * Turns an answer into slot boxes: it cuts the text into words, shares them between one or two
 * rows, derives one slot size from the total letter count and centres each row on its own. The
 * board's cells are worked out separately by boardCell, from the content's size alone.
 */
#include "game/legacy/game/slot_layout.hpp"

#include <cmath>
#include <span>

#include "engine/core/utf8.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game::legacy {
namespace {

using Word = std::vector<std::string>;

constexpr std::size_t longAnswer = 10;
constexpr std::size_t fullRow = 10;
constexpr double slotAspect = 39.0 / 36;
constexpr double pitch = 1.1;

std::size_t letterCount(std::span<const Word> words) {
    std::size_t count = 0;
    for (const Word& word : words) count += word.size();
    return count;
}

// With three words, the middle one joins the shorter outer word: lengths 3, 2, 5 give rows of 3+2
// and 5. On a tie it goes down. At least 1 is returned, even for no words.
std::size_t wordsOnFirstRow(std::span<const Word> words) {
    if (words.size() <= 2) return 1;
    if (words.size() == 3) return words[0].size() < words[2].size() ? 2 : 1;
    // The third word stays up if it fits behind the first two and the gap between them.
    return letterCount(words.first(3)) + 1 <= fullRow ? 3 : 2;
}

/// How many slots would fill the screen's width; a long answer gets smaller ones.
double slotsAcross(std::span<const Word> words) {
    // The count covers both rows, so a long answer gets small slots even when each row is short.
    // At a content width of 320, nine letters give slots 320/11, about 29 wide.
    if (letterCount(words) < longAnswer) return 11;
    return words.size() == 1 ? 13 : 12;
}

void placeRow(std::vector<SlotPlan>& slots, std::span<const Word> words, Point centre, Size slot) {
    const double step = pitch * slot.w;
    // The letters, and a gap between each two words.
    const auto positions = static_cast<double>(letterCount(words) + words.size()) - 1;
    // Words of 2 and 3 letters take 6 positions, from -2.5 to 2.5; the gap falls on -0.5, and the
    // row is centred on 0.
    double position = -(positions - 1) / 2;
    for (const Word& word : words) {
        for (const std::string& letter : word) {
            slots.push_back({{std::floor(centre.x + step * position), centre.y, slot.w, slot.h}, letter});
            ++position;
        }
        ++position;
    }
}

}  // namespace

std::vector<SlotPlan> splitRack(std::string_view answer, Size content, bool apple) {
    std::vector<Word> words;
    // Cutting by UTF-8 character gives an accented letter one slot, not one for each byte.
    for (const std::string& word : split(upperCase(answer), " ")) words.push_back(utf8::characters(word));

    // Without words, first(1) below would reach past an empty span, which is undefined.
    if (words.empty()) return {};
    const std::span<const Word> upper = std::span(words).first(wordsOnFirstRow(words));
    const std::span<const Word> lower = std::span(words).subspan(upper.size());

    const double width = content.w / slotsAcross(words);
    const Size slot{width, width * slotAspect};
    const Point centre{content.w / 2, content.h * (apple ? 0.62 : 0.66)};

    std::vector<SlotPlan> slots;
    if (lower.empty()) {
        placeRow(slots, upper, centre, slot);
    } else {
        // Each row moves half a pitch from the centre, so the two lie 1.1 slot heights apart.
        const Point halfRow{0, pitch * slot.h / 2};
        placeRow(slots, upper, centre - halfRow, slot);
        placeRow(slots, lower, centre + halfRow, slot);
    }
    return slots;
}

// The box's x and y are its centre. At a content width of 320 the unit is 40 and the gap 5, so
// columns 0, 1 and 6 lie at 25, 70 and 295. Rows 0 and 1 lie half a pitch above and below 0.89 of
// the height.
Box boardCell(int row, int column, Size cell, Size content, bool ipad) {
    const double unit = content.w / 8;
    const double gap = unit / 8;
    const double rowPitch = (ipad ? 1.05 : 1.1) * unit * cell.h / cell.w;
    return {unit / 2 + gap + column * (unit + gap), 0.89 * content.h + (row - 0.5) * rowPitch, cell.w,
            cell.h};
}

}  // namespace game::legacy
