/// A playlist's picture with rounded corners.
#pragma once

#include <optional>

#include "engine/display/image.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

inline constexpr const char* tileMask = "images/home_categories/rounded_cover_mask.png";

/// The default cover stands in for a file that is missing or does not decode.
Image createCover(const Group& parent, const std::optional<FileRef>& file, Box box, const FileRef& mask);

}  // namespace game
