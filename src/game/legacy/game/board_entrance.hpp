/// Has the tiles and the joker buttons pop in one after another.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game::legacy {

class Board;
class Jokers;

class BoardEntrance : private Owner {
public:
    BoardEntrance(Scheduler& scheduler, Board& board, Jokers& jokers);

    /// Hides every cell that is not in a slot, and brings in the first.
    void start();
    /// The cells that are still to come stay hidden until `resume`.
    void pause() { cancelAll(); }
    void resume();

private:
    /// Brings in one cell, and schedules the next.
    void KeyboardAppear();

    Board& board_;
    Jokers& jokers_;
    int aCounter_;  ///< The next cell, from 0.
};

}  // namespace game::legacy
