#include "game/toolkit/cover.hpp"

#include <algorithm>

namespace game {

Image createImageOr(const Group& parent, const std::optional<FileRef>& file, const FileRef& standIn,
                    Box box) {
    // Without a file the image stays empty, which the next line treats just like a failed load.
    const Image image = file ? Image::create(parent, *file, box) : Image();
    return image ? image : Image::create(parent, standIn, box);
}

Image createCover(const Group& parent, const std::optional<FileRef>& file, Box box, const FileRef& mask) {
    Image cover = createImageOr(parent, file, defaultCover, box);
    cover.setMask(mask);
    return cover;
}

void createPictogram(const Group& parent, const FileRef& file, Point at, double scale) {
    constexpr double largestSide = 22;
    if (const Image pictogram = Image::create(parent, file, {at.x, at.y})) {
        // Only ever lowers `scale`: a 44 by 30 picture asked for at 1 gets 22 / 44 = 0.5, while a
        // 10 by 10 one stays at 1.
        pictogram.setScale(std::min(scale, largestSide / std::max(pictogram.width(), pictogram.height())));
    }
}

}  // namespace game
