/// Black bands over the margins around the content area.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class BlackBorders {
public:
    explicit BlackBorders(const Display& display) : display_(display) {}
    BlackBorders(const BlackBorders&) = delete;
    BlackBorders& operator=(const BlackBorders&) = delete;
    ~BlackBorders() { bands_.remove(); }

    /// Draws them again, in front of everything.
    void operator()();

private:
    const Display& display_;
    Group bands_;
};

}  // namespace game
