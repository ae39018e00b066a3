/// Pictures that come from a service, such as covers, and so may be missing or damaged.
#pragma once

#include <optional>

#include "engine/display/image.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

inline constexpr const char* defaultCover = "images/cover_default.png";
inline constexpr const char* tileMask = "images/home_categories/rounded_cover_mask.png";

/// `standIn` is drawn when there is no file, or it does not decode.
Image createImageOr(const Group& parent, const std::optional<FileRef>& file, const FileRef& standIn, Box box);

/// The file or the default cover, with the rounded corners of `mask`.
Image createCover(const Group& parent, const std::optional<FileRef>& file, Box box, const FileRef& mask);

/// A playlist's small sign, at `scale` but never larger than the name beside it, so that a fine one is sharp.
void createPictogram(const Group& parent, const FileRef& file, Point at, double scale);

}  // namespace game
