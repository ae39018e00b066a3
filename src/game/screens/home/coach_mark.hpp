/// Dims the home screen for a new player and points at the first playlist.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Toolkit;

/// On screen, in front of all else in `view`, for as long as it exists.
class CoachMark : private Owner {
public:
    CoachMark(const Toolkit& kit, const Group& view, Point firstCell, Callback onTap);
    ~CoachMark() override;

private:
    const Toolkit& kit_;
    Group group_;
};

}  // namespace game
