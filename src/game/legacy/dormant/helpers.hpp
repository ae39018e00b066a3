/// Small operations of the earlier start-up that stand on their own.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/device/audio.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
struct Toolkit;
}  // namespace game

namespace game::legacy {

/// Opens the earlier game screen for a player who is still in the profile's tutorial.
void launchGame(const Foundation& kit);

/// Black bands around the content area, on Android screens that are not tall. Empty elsewhere.
Group addBlackBorder(const Toolkit& kit);

/// Scaled so that its two lengths add up to 1. The zero vector stays as it is.
Point normalize(Point vector);

enum class VolumeChange { Down = -1, Up = 1 };

/// Steps the volume of `channel` and of the one after it, until the task is cancelled.
Task soundEvolve(const Owner& owner, const Foundation& kit, Channel channel, VolumeChange change);

}  // namespace game::legacy
