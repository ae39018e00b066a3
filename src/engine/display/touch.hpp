/// One step of a finger on the screen, in content coordinates.
#pragma once

#include "engine/core/geometry.hpp"

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Point at;
    Point start;  ///< Where the finger came down.
};

/// How far a finger may travel before it drags and no longer taps.
inline constexpr double dragThreshold = 8;

}  // namespace engine
