/// Advertising events as they appear in the log.
#pragma once

#include <string>

#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// As JSON.
std::string describe(const AdEvent& event);
std::string describe(const MediationEvent& event);

}  // namespace game
