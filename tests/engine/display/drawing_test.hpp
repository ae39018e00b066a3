/// The fixture of tests that make their own pictures and look at pixels. A content unit is two pixels.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "desktop/graphics/pixels.hpp"
#include "engine/display/shape.hpp"
#include "support/device_test.hpp"

namespace engine {

inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color grey{0.5, 0.5, 0.5};

// GoogleTest finds this through the namespace of Color and uses it to show colours in failure
// messages.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgb(" << color.r << ", " << color.g << ", " << color.b << ")";
}

MATCHER_P(Looks, expected, "") {
    // About ten steps of 255, which leaves room for rounding. Alpha is not compared.
    constexpr double margin = 0.04;
    return std::abs(arg.r - expected.r) < margin && std::abs(arg.g - expected.g) < margin &&
           std::abs(arg.b - expected.b) < margin;
}

class DrawingTest : public support::DeviceTest {
protected:
    using Pattern = std::function<Color(int x, int y)>;

    DrawingTest() { setup().content = {100, 100}; }

    static void savePicture(const std::filesystem::path& path, int side, const Pattern& pattern) {
        desktop::Pixels picture{side, side};
        // Rounds to the nearest step, so 0.5 becomes 128. Values must lie between 0 and 1, or they
        // spill into the neighbouring channel; the unsigned type lets alpha be shifted into the
        // top byte.
        const auto byte = [](double value) { return static_cast<std::uint32_t>(std::lround(value * 255)); };
        // Goes row by row: with a side of 8, i = 10 is x = 2, y = 1.
        for (int i = 0; i < side * side; ++i) {
            const Color color = pattern(i % side, i / side);
            picture.argb.push_back(byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 |
                                   byte(color.b));
        }
        // ASSERT_TRUE needs a function that returns nothing, so saving is kept apart from the
        // method below that returns the reference.
        ASSERT_TRUE(picture.savePng(path));
    }

    FileRef picture(const std::string& name, int side, const Pattern& pattern) {
        savePicture(documentsFolder() / name, side, pattern);
        return inDocuments(name);
    }

    FileRef picture(const std::string& name, int side, Color color) {
        return picture(name, side, [color](int, int) { return color; });
    }

    FileRef halves(const std::string& name, int side, Color left, Color right) {
        // With an odd side the middle column goes to the right: of 5 columns, 0 and 1 are left.
        return picture(name, side, [=](int x, int) { return x < side / 2 ? left : right; });
    }
};

}  // namespace engine
