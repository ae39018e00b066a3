/// The rules of the rack, the board and the jokers' effects, which need no screen.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/catalogue/board_state.hpp"

namespace game {

struct RackMetrics {
    Point centre;
    double slotStep = 0;
    double lineStep = 0;
    double wordGap = 0;
};

struct SlotPlace {
    Point at;
    double scale = 1;
};

/// One place for each letter, in answer order. Words stay whole, and a very long line is drawn smaller.
std::vector<SlotPlace> layOutRack(std::string_view answer, const RackMetrics& metrics);

/// The answer's letters in order, then random fillers up to the number of tiles.
std::vector<std::string> dealLetters(std::string_view answer, int tileCount, Random& random);

/// These two give positions in `slots`, from 0.
std::vector<std::size_t> unrevealedSlots(std::span<const RackSlot> slots);
/// Where a reveal helps most: the slots with a wrong letter, else the empty ones, else any not yet revealed.
std::vector<std::size_t> revealCandidates(std::span<const RackSlot> slots, std::string_view answer);

/// The first tile with that letter that is still in play.
std::optional<std::size_t> tileToReveal(const TouchboardState& board, std::string_view letter);

/// What the remove joker takes: half of the fillers at first, the rest the second time.
std::vector<std::size_t> tilesToRemove(const TouchboardState& board, std::string_view answer);

}  // namespace game
