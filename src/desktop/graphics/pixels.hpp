/// A frame read back from the renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.hpp"

namespace desktop {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  ///< Row by row from the top.

    /// Transparent outside the frame.
    engine::Color at(int x, int y) const;
    bool savePng(const std::string& path) const;
};

}  // namespace desktop
