/*
 * Draws a masked cover, using the default picture when there is no file or its image comes out
 * empty.
 */
#include "game/screens/home/cover.hpp"

namespace game {

Image createCover(const Group& parent, const std::optional<FileRef>& file, Box box, const FileRef& mask) {
    Image cover = file ? Image::create(parent, *file, box) : Image();
    if (!cover) cover = Image::create(parent, "images/cover_default.png", box);
    cover.setMask(mask);
    return cover;
}

}  // namespace game
