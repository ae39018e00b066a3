/// A colour with its opacity, each channel from 0 to 1.
#pragma once

namespace engine {

struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    friend bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace engine
