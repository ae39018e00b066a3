/*
 * Draws a picture, or a part of one, as a textured quad. The picture comes from an artwork, which
 * chooses a variant by the window's scale, or from a fixed screen capture. Painting, preparing and
 * the test for opacity ask for it through the same method, so they agree on the variant.
 */
#include "engine/display/tree/image_node.hpp"

#include <utility>

#include "engine/display/tree/meshes.hpp"
#include "engine/display/tree/painter.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

/// Stops at the middle of the outermost pixels, so that smoothing takes nothing from a neighbouring part.
Bounds withoutBleed(Bounds part, Size pixels) {
    // Half a pixel as a fraction: in a picture 100 pixels wide, 0.25 to 0.5 becomes 0.255 to
    // 0.495.
    const double x = 0.5 / pixels.w;
    const double y = 0.5 / pixels.h;
    return {part.left + x, part.top + y, part.right - x, part.bottom - y};
}

}  // namespace

ImageNode::ImageNode(Tree& tree, Box box, Artwork artwork, std::optional<Bounds> part)
    : Node(tree, box), artwork_(std::move(artwork)), part_(part) {}

ImageNode::ImageNode(Tree& tree, Box box, std::shared_ptr<Picture> capture)
    : Node(tree, box), capture_(std::move(capture)) {}

void ImageNode::paint(Painter& painter, const View& view) {
    const auto& shown = picture(painter);
    Mesh mesh = quad(box(), view.toPixels, part_ ? withoutBleed(*part_, shown->size()) : wholePicture);
    // Parts must meet exactly; anything else would tremble if it were snapped while it grows or shrinks.
    if (view.toPixels.upright() && (part_ || painter.unscaled(view))) snapToPixels(mesh);

    Paint paint = painter.paintFor(shown, look().fill, view);
    if (!part_) paint.shrink = shrinkOf(*shown, look().size, view.toPixels);
    // Replacing ignores what lies behind, so nothing of it may be due to show through: view, fill
    // and picture must each be opaque.
    if (view.alpha >= 1 && opaque(painter)) paint.blend = Blend::Replace;
    painter.draw(mesh, paint, artwork_ ? &*artwork_ : nullptr);
}

bool ImageNode::opaque(Painter& painter) {
    return look().fill.a >= 1 && tree().renderer.opaque(picture(painter));
}

void ImageNode::prepare(Painter& painter, const View& view) {
    if (!artwork_) return;
    const auto& shown = picture(painter);
    // Parts are prepared unshrunk because paint works out no shrink for them either.
    tree().renderer.prepare(shown, part_ ? 1 : painter.shrinkToPrepare(*shown, look().size, view.toPixels));
}

void ImageNode::release() {
    artwork_.reset();
    capture_.reset();
}

const std::shared_ptr<Picture>& ImageNode::picture(const Painter& painter) {
    return artwork_ ? artwork_->pictureFor(tree(), painter.windowScale()) : capture_;
}

}  // namespace engine
