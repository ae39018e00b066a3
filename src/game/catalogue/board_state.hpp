/// The letter board and the answer rack as plain values, for saving a level and checking an answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct RackSlot {
    std::optional<int> letter;  ///< The board index of the tile in the slot.
    double x = 0;
    double y = 0;
    std::optional<std::string> used;  ///< That tile's value.
    bool revealed = false;
};

struct TouchboardLetterState {
    static TouchboardLetterState fromJson(const Json& record);
    Json toJson() const;

    friend bool operator==(const TouchboardLetterState&, const TouchboardLetterState&) = default;

    bool revealed = false;
    bool removed = false;
    bool inRack = false;
    int rackIndex = 0;  ///< The slot, from 1; it stays when the tile leaves the rack.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    std::string value;
};

/// Every tile in board order, or none.
using TouchboardState = std::vector<TouchboardLetterState>;

/// Whether a player can still spell the answer from this board: it holds every letter, no two tiles share a
/// slot, and each revealed tile lies where it belongs.
bool canSpell(const TouchboardState& board, std::string_view answer);

}  // namespace game
