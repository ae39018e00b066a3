/// One slot of the answer.
#pragma once

#include <string>

#include "engine/display/image.hpp"
#include "game/legacy/game/slot_layout.hpp"

namespace game::legacy {

class Letter;

struct RackPart {
    RackPart(const Group& parent, const SlotPlan& plan)
        : box(plan.box), answer(plan.answer), fond(Image::create(parent, "images/rack_normal.png", box)) {}

    void destroy() const { fond.remove(); }

    Box box;
    std::string answer;
    Object fond;
    Letter* currentLetter = nullptr;
};

}  // namespace game::legacy
