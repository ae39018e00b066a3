/*
 * Brings in the cells row by row, each row being its tiles followed by one joker button. `start`
 * hides the cells and resets `aCounter_`; `KeyboardAppear` then shows a cell and schedules itself
 * for the next. The counter outlives a pause, so `resume` goes on where the chain stopped.
 */
#include "game/legacy/game/board_entrance.hpp"

#include "game/legacy/game/board.hpp"
#include "game/legacy/game/jokers.hpp"

namespace game::legacy {
namespace {

constexpr int cellsPerRow = tilesPerRow + 1;
constexpr int cellCount = tileRows * cellsPerRow;
constexpr Millis stepTime = 85ms;

}  // namespace

BoardEntrance::BoardEntrance(Scheduler& scheduler, Board& board, Jokers& jokers)
    : Owner(scheduler), board_(board), jokers_(jokers), aCounter_(cellCount) {}

void BoardEntrance::start() {
    for (Letter& tile : board_.tiles()) {
        if (!tile.fixed()) tile.wait();
    }
    jokers_.revealButton().wait();
    jokers_.giftButton().wait();
    aCounter_ = 0;
    resume();
}

void BoardEntrance::resume() {
    // Dropping the scheduled step first keeps two chains from running at once. Before `start` and
    // after the last cell the counter equals `cellCount`, and nothing happens.
    cancelAll();
    if (aCounter_ < cellCount) KeyboardAppear();
}

void BoardEntrance::KeyboardAppear() {
    const int row = aCounter_ / cellsPerRow;
    const int column = aCounter_ % cellsPerRow;
    if (column < tilesPerRow) {
        // The buttons take up a cell but no tile id. With n tiles to a row, cell n is the reveal
        // button and cell n + 1 is tile n.
        const int id = row * tilesPerRow + column;
        Letter& tile = board_.tiles()[static_cast<std::size_t>(id)];
        if (!tile.fixed() && tile.usable()) tile.appear();
    } else {
        (row == 0 ? jokers_.revealButton() : jokers_.giftButton()).appear();
    }
    jokers_.updateRemoveButton();
    if (++aCounter_ < cellCount) after(stepTime, [this] { KeyboardAppear(); });
}

}  // namespace game::legacy
