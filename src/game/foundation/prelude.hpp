/// Lets game code use the engine's names without a prefix.
#pragma once

#include "engine/platform.hpp"

namespace game {

using namespace engine;

}  // namespace game
