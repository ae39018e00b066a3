/// How a finger that turns a record moves the excerpt, on this game screen and on the earlier one.
#pragma once

#include "engine/core/time.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// How far from the centre a finger scratches, as a share of the play button's `w_touch`.
inline constexpr double scratchReachShare = 0.6;
/// How far the excerpt moves for each content unit that the finger travels.
inline constexpr Seconds seekPerUnit = 20ms;
/// How far the record turns for each second by which the excerpt moves.
inline constexpr double degreesPerSeekSecond = 55;

/// How far a finger has gone round a record, clockwise, between two points taken from its centre.
inline double clockwiseTravel(Point from, Point to) {
    const Point moved = to - from;
    return (to.x > 0 ? moved.y : -moved.y) + (to.y < 0 ? moved.x : -moved.x);
}

}  // namespace game
