/// Reads PNG, JPEG and GIF, known by their content and not by their names.
#pragma once

#include <optional>
#include <string_view>

#include "desktop/graphics/bitmap.hpp"
#include "engine/core/geometry.hpp"

namespace desktop {

/// From the header alone. None for another format, or for a picture too large to draw.
std::optional<engine::Size> imageSize(std::string_view bytes);

/// Null when the bytes do not decode.
Bitmap decodeImage(std::string_view bytes);

}  // namespace desktop
