/// One tile of the earlier board: a button with a letter on it, and the ways in which it moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

class RevealStars;

/// Apple's systems before version 7 draw the letters too high.
double letterYOffset(bool apple, std::string_view systemVersion);

/// Each movement ends the one before it, whose callback then never runs.
class Letter : private Owner {
public:
    /// One of the equal steps that lead to a box.
    struct Step {
        Point move;
        double length = 0;
        double xScale = 0;
        double yScale = 0;
    };

    Letter(const Foundation& kit, const Group& parent, Box home, int id);

    /// Back on the board as a fresh tile.
    void init(std::string letter);
    /// Hides the tile until its `appear`.
    void wait();
    void appear();

    void flyTo(const Box& slot, Callback landed);
    void flyHome();
    /// Into the slot at once, as a save has it.
    void restoreIn(const Box& slot, bool revealed);
    /// Fades out where it lies and in again in the slot, `time` each way.
    void Revealed(const Box& slot, Millis time, RevealStars& stars, Callback settled);
    /// Swings, then falls.
    void Removed(Callback fallen);
    /// Off the screen, and out of the game.
    void Fall(Millis time, Callback fallen = {});
    void moveTo(Point position) const;
    void toFront() const;
    /// Plans a way to `target`; the tile does not set off by itself.
    void setDest(const Box& target, int steps);

    /// Starts the red flash, which `run` carries on frame by frame.
    void flash();
    void run();

    void enable();
    void disable() { usable_ = false; }

    int id() const { return id_; }
    const std::string& character() const { return character_; }
    /// It sits in a slot, or is on its way there.
    bool fixed() const { return fixed_; }
    bool usable() const { return usable_; }
    bool revealed() const { return revealed_; }
    /// On its way to or from a slot.
    bool moving() const { return moving_; }
    const std::optional<Box>& destPos() const { return destPos_; }
    const Step& dirVect() const { return dirVect_; }
    /// The tile itself, and the letter on it.
    const Button& fond() const { return fond_; }
    const Text& lett() const { return lett_; }

private:
    void halt();
    void animateBoth(Tween to, Millis time, Callback done = {}) const;
    Tween fittedTo(const Box& slot) const;
    void bounce(double angle, int swingsLeft, Callback fallen);
    void changeColor(Color color) const;
    void endFlash();

    const int id_;
    const Box origine_;  ///< Its home on the board.
    const double LETTER_Y_OFFSET_;
    Button fond_;
    Text lett_;
    std::string character_;
    std::optional<Box> destPos_;
    Step dirVect_;
    bool fixed_ = false;
    bool usable_ = true;
    bool revealed_ = false;
    bool moving_ = false;
    bool flashing_ = false;
};

}  // namespace game::legacy
