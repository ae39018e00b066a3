/*
 * Carries out the two jokers on the board: one puts a right letter into a slot for good, the other
 * removes tiles that the answer does not need. Both release a tile from its slot before changing
 * it, so the slots stay in step with the tiles. The finished reveal asks for a check of the
 * answer, like any landing tile.
 */
#include <algorithm>

#include "engine/core/random.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/game/board.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis revealTime = 250ms;
constexpr Millis revealInPlaceTime = 1ms;

}  // namespace

// With twelve tiles, an answer of 5 leaves 7 fillers: 4 are asked for the first time and 5 the
// next, of which 3 are left. An answer of 6 asks for 3 each time.
int tilesToRemove(int answerLength, bool removedBefore) {
    const int fillers = tileRows * tilesPerRow - answerLength;
    return (fillers + 1) / 2 + (removedBefore && answerLength % 2 == 1 ? 1 : 0);
}

bool Board::reveal(std::optional<int> wanted) {
    // The wish counts only while some slot is free and the named one is not yet revealed;
    // otherwise `slotToReveal` picks.
    const bool named = wanted && isOpenSlot(*wanted) && GetFreeRack() != nullptr;
    RackPart* slot = named ? slotNumbered(*wanted) : slotToReveal();
    if (slot == nullptr) return false;
    if (named && slot->holdsItsLetter()) {
        revealInto(*slot, *slot->currentLetter, revealInPlaceTime);
        return true;
    }

    // The tile is found before anything moves, so a `false` leaves the board as it was. It may
    // come out of another slot, which is then empty.
    Letter* tile = slot->holdsItsLetter() ? slot->currentLetter : tileFor(*slot);
    if (tile == nullptr) return false;
    if (slot->currentLetter != nullptr) sendHome(*slot->currentLetter);
    sendHome(*tile);
    revealInto(*slot, *tile, revealTime);
    return true;
}

bool Board::isOpenSlot(int slot) const {
    return slot >= 1 && slot <= std::ssize(rack_) && !rack_[static_cast<std::size_t>(slot - 1)].isRevealed();
}

RackPart* Board::slotToReveal() {
    const bool anyFree = GetFreeRack() != nullptr;
    std::vector<RackPart*> candidates;
    for (RackPart& slot : rack_) {
        // While there are empty slots, only those are drawn from, and the player's placed tiles
        // are left alone.
        if (anyFree ? slot.currentLetter == nullptr : !slot.isRevealed()) candidates.push_back(&slot);
    }
    return candidates.empty() ? nullptr : kit_.random.pick(candidates);
}

Letter* Board::tileFor(const RackPart& slot) {
    for (Letter& tile : touchBoard_) {
        if (tile.character() == slot.answer && tile.usable() && !tile.revealed()) return &tile;
    }
    return nullptr;
}

void Board::revealInto(RackPart& slot, Letter& tile, Millis time) {
    slot.currentLetter = &tile;
    if (kit_.firstLaunch.TUTORIAL_FLAG) tile.toFront();
    tile.Revealed(slot.box, time, stars_, [this] {
        stepDone.emit(TutorialStep::Reveal);
        checkWhenStill();
    });
}

void Board::removeFillers() {
    const bool removedBefore = !std::ranges::all_of(touchBoard_, &Letter::usable);
    std::vector<Letter*> doomed = fillers();
    shuffle(doomed, kit_.random);
    // Loose tiles go before placed ones, and the stable partition keeps the shuffled order within
    // both groups. The cut below thus takes tiles from the slots only when the loose ones run out.
    std::stable_partition(doomed.begin(), doomed.end(), [](const Letter* tile) { return !tile->fixed(); });
    const int count = tilesToRemove(static_cast<int>(rack_.size()), removedBefore);
    // An answer longer than the board can make the count negative, which would turn into a huge
    // size if it were not raised to 0.
    doomed.resize(std::min(doomed.size(), static_cast<std::size_t>(std::max(count, 0))));

    for (Letter* tile : doomed) {
        ReleaseRack(*tile);
        tile->Removed([this] { stepDone.emit(TutorialStep::Remove); });
    }
}

bool Board::CanRemove() const {
    return std::ssize(rack_) <
           std::count_if(
               touchBoard_.begin(), touchBoard_.end(), [](const Letter& tile) { return tile.usable(); });
}

std::vector<Letter*> Board::fillers() {
    // A revealed tile was paid for, so of all the copies of its letter it is the one to keep.
    std::vector<Letter*> pool;
    for (Letter& tile : touchBoard_) {
        if (tile.usable() && !tile.revealed()) pool.push_back(&tile);
    }
    for (const RackPart& slot : rack_) {
        if (slot.isRevealed()) continue;
        // Each open slot keeps one copy of its letter. For ANNA with one A revealed and two more A
        // tiles, the open slots keep one A and both N, and the last A is a filler.
        const auto kept = std::find_if(pool.begin(), pool.end(),
                                       [&](const Letter* tile) { return tile->character() == slot.answer; });
        if (kept != pool.end()) pool.erase(kept);
    }
    return pool;
}

}  // namespace game::legacy
