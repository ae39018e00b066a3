/*
 * Opens artwork from a file and puts it, whole or in part, into an image node under the given
 * parent.
 */
#include "engine/display/image.hpp"

#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/image_node.hpp"

namespace engine {

Image Image::create(const Group& parent, const FileRef& file, Box box) {
    auto artwork = parent ? Artwork::open(parent.node()->tree(), file) : std::nullopt;
    if (!artwork) return {};
    // Each side is filled in by itself, without keeping proportions: a 200 x 80 picture with a box
    // of 100 x 0 becomes 100 x 80.
    if (box.w == 0) box.w = artwork->size().w;
    if (box.h == 0) box.h = artwork->size().h;
    return Image(createNode<ImageNode>(parent, box, std::move(*artwork)));
}

Image Image::createPart(const Group& parent, const FileRef& file, Size sheet, Bounds part) {
    auto artwork = parent ? Artwork::open(parent.node()->tree(), file) : std::nullopt;
    if (!artwork) return {};
    if (sheet.w <= 0 || sheet.h <= 0) sheet = artwork->size();
    // Fractions hold whatever the real pixel size of the picture is. On a sheet of 512 x 256, a
    // part from (128, 0) to (256, 128) becomes 0.25 to 0.5 across and 0 to 0.5 down.
    const Bounds fractions{part.left / sheet.w, part.top / sheet.h, part.right / sheet.w,
                           part.bottom / sheet.h};
    return Image(createNode<ImageNode>(parent, Box{0, 0, part.width(), part.height()}, std::move(*artwork),
                                       fractions));
}

Image Image::from(const Object& object) {
    return nodeOf<ImageNode>(object) ? Image(object.node()) : Image();
}

FileRef Image::file() const {
    const auto* image = nodeOf<ImageNode>(*this);
    return image ? image->file() : FileRef();
}

}  // namespace engine
