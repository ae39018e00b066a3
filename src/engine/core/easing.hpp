/// The curves that a transition can follow.
#pragma once

namespace engine {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutCubic,
    OutQuart,
    OutQuint,
    InCirc,
    OutCirc,
    OutBack,
    ThereAndBack,  ///< Reaches the target half way and ends where it began.
};

/// How far along the way a value is when `progress` (0 to 1) of the time has passed.
double ease(Easing easing, double progress);

}  // namespace engine
