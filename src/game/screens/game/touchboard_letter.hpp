/// One tile of the letter board, which moves between its home and a slot of the rack.
#pragma once

#include <string>

#include "engine/display/text.hpp"
#include "game/catalogue/board_state.hpp"

namespace game {

class GameState;
class Rack;
struct Toolkit;

class TouchboardLetter : private Owner {
public:
    /// Starts hidden, in the slot that `record` names if it is in the rack. `index` counts from 0.
    TouchboardLetter(const Toolkit& kit, const GameState& state, Rack& rack, int index,
                     const TouchboardLetterState& record, const Group& parent);

    void appear();
    void goBackHome();
    /// Fixes the tile, green, in a slot that is free or its own.
    void reveal(int slot);
    void remove();
    /// Flashes red.
    void fail();

    TouchboardLetterState exportState() const;

    /// These run when a tap is about to move the tile.
    Callback toggleHomeCb;
    Callback toggleRackCb;

private:
    void draw(const Group& parent);
    void toggle();
    bool tutorialAllows(int step) const;
    void goToRack();
    void goToSpot(int slot);
    void leaveSlot();
    void move(const Tween& to, Millis time, Callback done = {});
    Point getPosition() const;

    const Toolkit& kit_;
    const GameState& state_;
    Rack& rack_;
    int index_;
    std::string value_;
    Group group_;
    Text letter_;
    Task move_;
    Task flash_;
    Task untouchable_;
    int rackIndex_;
    bool inRack_ = false;
    bool revealed_ = false;
    bool removed_;
};

}  // namespace game
