/// What a finger can get at: the things on screen that no dimmer or popup lies over.
#pragma once

#include <vector>

#include "engine/display/display.hpp"

namespace random_play {

/// Topmost first.
std::vector<engine::Object> withinReach(const engine::Display& display);

/// Those of them that listen for touches or taps.
std::vector<engine::Object> controlsWithinReach(const engine::Display& display);

}  // namespace random_play
