/// One slot of the answer.
#pragma once

#include <string>

#include "engine/display/image.hpp"
#include "game/legacy/game/letter.hpp"
#include "game/legacy/game/slot_layout.hpp"

namespace game::legacy {

// currentLetter is null while the slot is empty, and both queries then answer false. The match is
// by character, so either of two E tiles satisfies a slot that expects E.
struct RackPart {
    RackPart(const Group& parent, const SlotPlan& plan)
        : box(plan.box), answer(plan.answer), fond(Image::create(parent, "images/rack_normal.png", box)) {}

    // Takes away the picture alone; currentLetter and its tile are left as they are.
    void destroy() const { fond.remove(); }
    bool holdsItsLetter() const { return currentLetter != nullptr && currentLetter->character() == answer; }
    bool isRevealed() const { return currentLetter != nullptr && currentLetter->revealed(); }

    Box box;
    std::string answer;
    Object fond;  ///< The slot's picture.
    Letter* currentLetter = nullptr;
};

}  // namespace game::legacy
