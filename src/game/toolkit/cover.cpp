#include "game/toolkit/cover.hpp"

namespace game {

Image createImageOr(const Group& parent, const std::optional<FileRef>& file, const FileRef& standIn,
                    Box box) {
    const Image image = file ? Image::create(parent, *file, box) : Image();
    return image ? image : Image::create(parent, standIn, box);
}

Image createCover(const Group& parent, const std::optional<FileRef>& file, Box box, const FileRef& mask) {
    Image cover = createImageOr(parent, file, defaultCover, box);
    cover.setMask(mask);
    return cover;
}

}  // namespace game
