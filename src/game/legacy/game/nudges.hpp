/// Pushes an idle player towards the jokers, and a stuck one towards the promotional pack.
#pragma once

#include <array>

#include "engine/core/owner.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Library;
struct Identity;
struct LevelState;
struct Offers;

class Nudges : private Owner {
public:
    Nudges(const Toolkit& kit, Shop& shop, const Library& library, LevelState& level, Offers& offers,
           const Identity& identity, Object revealButton, Object removeButton);

    /// One frame.
    void run();
    /// Ends any wobble, with both buttons upright.
    void rest();

private:
    struct Wobble {
        void step();

        Object button;
        int dir = 1;
        int bump = 0;  ///< The returns to upright that are still to come.
    };

    void wobbleIfIdle();
    void offerIfStuck();
    void OfferCallback(bool accepted) const;
    int level() const;

    const Toolkit& kit_;
    Shop& shop_;
    const Library& library_;
    LevelState& level_;
    Offers& offers_;
    const Identity& identity_;
    std::array<Wobble, 2> wobbles_;
};

}  // namespace game::legacy
