/// Measures the connection by timing a download.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

struct SpeedResult {
    bool isError = false;
    double speed = 0;  ///< In Mbit/s.

    /// From "Wifi" down to "Offline".
    std::string_view connectionType() const;
};

/// The slowest network that counts as one: the low end of 3G.
inline constexpr double reachableSpeed = 0.375;

/// In Mbit/s. A download counts as taking a millisecond at least.
double speedOf(std::int64_t bytes, Millis elapsed);

void speedTest(const Owner& owner, const Foundation& kit,
               std::function<void(const SpeedResult&)> listener = {});

}  // namespace game::legacy
