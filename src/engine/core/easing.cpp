/*
 * Turns the share of time passed into the share of the way covered. Progress is clamped first, so
 * callers may overrun either end. The power curves share two helpers, and the rest are written
 * out.
 */
#include "engine/core/easing.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Makes `OutBack` overshoot by a tenth.
constexpr double overshoot = 1.70158;

double out(double t, int power) {
    return 1 - std::pow(1 - t, power);
}

// Two mirrored halves that meet at 0.5: for power 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
double inOut(double t, int power) {
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

double ease(Easing easing, double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    const double left = 1 - t;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return out(t, 2);
        case Easing::InOutQuad:
            return inOut(t, 2);
        case Easing::InOutCubic:
            return inOut(t, 3);
        case Easing::OutQuart:
            return out(t, 4);
        case Easing::OutQuint:
            return out(t, 5);
        case Easing::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Easing::OutCirc:
            return std::sqrt(1 - left * left);
        case Easing::OutBack:
            // Passes 1 before settling: at t = 0.5 it gives about 1.088.
            return 1 - left * left * (left - overshoot * t);
        case Easing::ThereAndBack:
            return 2 * std::min(t, left);
    }
    return t;
}

}  // namespace engine
