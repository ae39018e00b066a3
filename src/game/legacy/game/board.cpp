/*
 * Moves tiles between the board and the answer's slots and decides when the answer is right. A
 * slot's `currentLetter` is the record of which tile lies in it; the tiles live in `touchBoard_`
 * for as long as the board does, while the slots are rebuilt by each `deal`. A press leads to
 * `place` or `takeBack`, a landing tile to `checkWhenStill`, and a full, still rack to
 * `CheckAnswer`, which emits `solved` or flashes the tiles. `restore` works on top of a dealt
 * board, so `deal` has to come first.
 */
#include "game/legacy/game/board.hpp"

#include <algorithm>

#include "engine/core/scheduler.hpp"
#include "engine/display/display.hpp"
#include "game/foundation/display_config.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/game/game_frames.hpp"

namespace game::legacy {
namespace {

constexpr Millis checkDelay = 50ms;
constexpr Millis restoredFallTime = 10ms;

Size contentSize(const Display& display) {
    return {display.width(), display.height()};
}

}  // namespace

Box boardCell(const Toolkit& kit, int row, int column) {
    return boardCell(row, column, gameFrame(kit, "touchboard").size(), contentSize(kit.display),
                     isIpad(kit.device));
}

Board::Board(const Toolkit& kit, const Session& session, LevelState& level, const Group& view)
    : Owner(kit.scheduler),
      kit_(kit),
      session_(session),
      level_(level),
      slots_(Group::create(view)),
      stars_(kit) {
    slots_.toBack();
    for (int id = 0; id < tileRows * tilesPerRow; ++id) {
        // The press handlers and the slots hold on to the address of a tile. A deque keeps its
        // elements in place as it grows at the end, where a vector might move them.
        Letter& tile =
            touchBoard_.emplace_back(kit, view, boardCell(kit, id / tilesPerRow, id % tilesPerRow), id);
        tile.fond().onRelease(*this, [this, &tile] { LettBehaviour(tile); });
    }
}

void Board::deal(std::string_view answer, const BoardLetters& letters) {
    // A check still pending from the last answer would otherwise judge the new one.
    check_.cancel();
    stars_.hide();
    for (const RackPart& slot : rack_) slot.destroy();
    rack_.clear();
    for (const SlotPlan& plan : splitRack(answer, contentSize(kit_.display), kit_.config.apple)) {
        const RackPart& slot = rack_.emplace_back(slots_, plan);
        slot.fond.setName("slot_" + std::to_string(rack_.size()));
    }
    for (Letter& tile : touchBoard_) tile.init(letters[static_cast<std::size_t>(tile.id())]);
}

void Board::restore(const std::vector<LetterPlacement>& placements) {
    for (const LetterPlacement& saved : placements) {
        if (saved.LetterId < 0 || saved.LetterId >= std::ssize(touchBoard_)) continue;
        Letter& tile = touchBoard_[static_cast<std::size_t>(saved.LetterId)];
        // Progress made since the save wins: a tile revealed or removed by now ignores its saved
        // placement.
        if (tile.revealed() || !tile.usable()) continue;

        if (isOpenSlot(saved.RackId)) {
            RackPart& slot = *slotNumbered(saved.RackId);
            // Whatever lies in the slot goes home, and the tile leaves any slot it was in, so that
            // no slot holds two tiles and no tile lies in two slots.
            if (slot.currentLetter != nullptr) sendHome(*slot.currentLetter);
            ReleaseRack(tile);
            slot.currentLetter = &tile;
            tile.restoreIn(slot.box, saved.revealed);
        } else if (!saved.usable) {
            ReleaseRack(tile);
            tile.Fall(restoredFallTime);
        }
    }
    checkWhenStill();
}

BoardSnapshot Board::snapshot() const {
    BoardSnapshot board;
    for (const Letter& tile : touchBoard_) {
        // Removed tiles are saved without a slot. Tiles still lying on the board are not saved at
        // all, as `deal` puts them there anyway.
        if (!tile.usable()) board.placements.push_back({.LetterId = tile.id()});
    }
    for (const RackPart& slot : rack_) {
        const Letter* tile = slot.currentLetter;
        board.rack.push_back({slot.answer, slot.isRevealed()});
        if (tile == nullptr) continue;
        // The slot has just been added to `board.rack`, so the size is its number counted from 1:
        // the first slot gets 1.
        board.placements.push_back({.RackId = static_cast<int>(board.rack.size()),
                                    .LetterId = tile->id(),
                                    .fixed = true,
                                    .usable = true,
                                    .revealed = tile->revealed()});
    }
    return board;
}

void Board::run() {
    for (Letter& tile : touchBoard_) tile.run();
}

bool Board::isSolved() const {
    // `all_of` is true for an empty range, so without the first test a board that was never dealt
    // would count as solved.
    return !rack_.empty() && std::ranges::all_of(rack_, &RackPart::holdsItsLetter);
}

bool Board::movingLetters() const {
    return std::ranges::any_of(touchBoard_, &Letter::moving);
}

// A loose tile goes to a slot and a placed one comes back. A revealed tile in its slot stays put,
// though the press still counts as an action.
void Board::LettBehaviour(Letter& tile) {
    if (!tile.usable()) return;
    level_.lastActionMoment = scheduler().now();
    if (!tile.fixed()) {
        place(tile);
    } else if (!tile.revealed()) {
        takeBack(tile);
    }
}

void Board::place(Letter& tile) {
    play(kit_.sounds.popLow);
    RackPart* slot = GetFreeRack();
    if (slot == nullptr) return RedFeedback();
    // The slot is taken before the tile arrives, so a second tile pressed during the flight gets
    // another slot.
    slot->currentLetter = &tile;
    tile.flyTo(slot->box, [this] { checkWhenStill(); });
    stepDone.emit(TutorialStep::TapLetter);
}

void Board::takeBack(Letter& tile) {
    play(kit_.sounds.rackTap);
    // The slot is free as soon as the tile sets off, which also makes a pending check come to
    // nothing.
    ReleaseRack(tile);
    tile.flyHome();
    stepDone.emit(TutorialStep::TakeBack);
}

RackPart* Board::GetFreeRack() {
    return findkey(rack_, &RackPart::currentLetter, nullptr);
}

void Board::ReleaseRack(const Letter& tile) {
    if (RackPart* slot = findkey(rack_, &RackPart::currentLetter, &tile)) slot->currentLetter = nullptr;
}

void Board::sendHome(Letter& tile) {
    ReleaseRack(tile);
    tile.init(tile.character());
}

// Called whenever a tile lands, but only the last landing on a full rack gets past the first line.
// Cancelling the earlier task leaves at most one check pending.
void Board::checkWhenStill() {
    if (GetFreeRack() != nullptr || movingLetters()) return;
    check_.cancel();
    check_ = after(checkDelay, [this] { CheckAnswer(); });
}

void Board::CheckAnswer() {
    // A tile was taken back meanwhile. Whatever fills its slot asks again.
    if (GetFreeRack() != nullptr || movingLetters()) return;
    if (isSolved()) {
        solved.emit();
    } else {
        RedFeedback();
    }
}

void Board::RedFeedback() {
    for (const RackPart& slot : rack_) {
        if (slot.currentLetter != nullptr) slot.currentLetter->flash();
    }
}

void Board::play(const Sound& sound) const {
    if (session_.IsSoundActive) kit_.audio.play(sound);
}

RackPart* Board::slotNumbered(int number) {
    // `number` counts from 1; 0 or a number past the last slot makes `at` throw.
    return &rack_.at(static_cast<std::size_t>(number - 1));
}

}  // namespace game::legacy
