/// Where the answer's slots and the board's cells lie on the earlier game screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/foundation/prelude.hpp"

namespace game::legacy {

struct SlotPlan {
    Box box;
    std::string answer;  ///< The letter that belongs there.
};

/// One slot for each letter, in reading order, on one or two centred rows that keep the words whole.
/// An answer of ten letters or more gets smaller slots; a row of twelve may still reach past the edges.
std::vector<SlotPlan> splitRack(std::string_view answer, Size content, bool apple);

inline constexpr int tileRows = 2;
inline constexpr int tilesPerRow = 6;

/// Rows and columns count from 0. The column after the tiles is the jokers'.
Box boardCell(int row, int column, Size cell, Size content, bool ipad);

}  // namespace game::legacy
