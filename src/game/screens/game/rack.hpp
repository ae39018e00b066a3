/// The answer rack: one slot for each letter of the answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.hpp"
#include "game/catalogue/board_state.hpp"

namespace game {

class GameState;
struct Toolkit;

/// Slots are numbered from 1, as in a saved board. A tile is named by its board index.
class Rack {
public:
    Rack(const Toolkit& kit, GameState& state) : kit_(kit), state_(state) {}

    void create(std::string_view answer, const Group& parent);
    void destroy();

    /// Gives the tile the first free slot. With none free, the game is saved.
    std::optional<int> getFreeSpot(const std::string& value, int tile);
    void setUsed(int slot, const std::string& value, int tile, bool revealed = false);
    void release(int slot);

    const std::vector<RackSlot>& elements() const { return elements_; }
    Point position(int slot) const;
    bool isFull() const;

    /// Once every slot is taken, either wins the level or flashes the tiles.
    void checkIfFull();
    void winFail() const;

    /// Makes one tile flash; the board sets it.
    std::function<void(int tile)> failCb;

private:
    const Toolkit& kit_;
    GameState& state_;
    Group group_;
    std::vector<RackSlot> elements_;
};

}  // namespace game
