/// Pushes an idle player towards the jokers, and a stuck one towards the promotional pack.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

struct Identity;
struct LevelState;
struct Offers;

class Nudges : private Owner {
public:
    Nudges(const Toolkit& kit, Shop& shop, LevelState& level, Offers& offers, const Identity& identity,
           Object revealButton, Object removeButton);

    /// One frame.
    void run();
    /// Ends any wobble, with both buttons upright.
    void rest();
};

}  // namespace game::legacy
