/// Rewards and measures of the earlier game that no screen uses at present.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Log;
struct Foundation;
}  // namespace game

namespace game::legacy {

struct Identity;

/// Unlocks the achievement for the first scratch, and gives the banner that slides down to say so.
Group FirstScratch(const Owner& owner, const Foundation& kit, const Identity& identity);

/// A share that starts at 0.85 and falls at every multiple of 30 up to `x`, mostly by less each time.
double GetProgression(int x);

void Cheat(const Log& log);

}  // namespace game::legacy
