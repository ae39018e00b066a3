/*
 * Draws rectangles, circles and polygons by turning each into a mesh for the painter, and
 * hit-tests the round and many-cornered ones by their true shape. A square-cornered upright
 * rectangle becomes a quad on whole pixels; the others go through a smoothed outline.
 */
#include "engine/display/tree/shape_nodes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/meshes.hpp"
#include "engine/display/tree/painter.hpp"

namespace engine {

namespace {

Mesh roundedMesh(Bounds box, Size cornerRadii, const Transform& toPixels) {
    const double pixelScale = std::max(toPixels.xScale(), toPixels.yScale());
    return smoothPolygon(roundedOutline(box, cornerRadii, pixelScale), box, toPixels);
}

/// A hairline keeps one pixel rather than vanish.
Mesh crispMesh(Bounds box, const Transform& toPixels) {
    Bounds pixels = snapped(toPixels.apply(box));
    // A box whose two edges both snap to 10 ends up spanning 10 to 11.
    pixels.right = std::max(pixels.right, pixels.left + 1);
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    return quad(pixels, {});
}

}  // namespace

void RectNode::paint(Painter& painter, const View& view) {
    if (isEmpty(box())) return;
    Paint paint = painter.paintFor(nullptr, look().fill, view);
    if (cornerRadius_ <= 0 && view.toPixels.upright()) {
        // Whole-pixel edges and full alpha leave nothing of the background to blend in.
        if (paint.color.a >= 1) paint.blend = Blend::Replace;
        painter.draw(crispMesh(box(), view.toPixels), paint);
    } else {
        // A rectangle of 100 by 40 with a radius of 30 gets 20, half its shorter side.
        const double radius = std::clamp(cornerRadius_, 0.0, std::min(look().size.w, look().size.h) / 2);
        painter.draw(roundedMesh(box(), {radius, radius}, view.toPixels), paint);
    }
}

bool CircleNode::contains(Point local) const {
    // The emptiness test comes first to avoid dividing by zero. In a size of 100 by 50 the point
    // (40, 20) gives hypot(0.4, 0.4), about 0.57, and misses, though it lies in the box.
    return !isEmpty(box()) && std::hypot(local.x / look().size.w, local.y / look().size.h) <= 0.5;
}

void CircleNode::paint(Painter& painter, const View& view) {
    painter.draw(roundedMesh(box(), look().size, view.toPixels),
                 painter.paintFor(nullptr, look().fill, view));
}

PolygonNode::PolygonNode(Tree& tree, Box box, std::vector<Point> corners, Artwork artwork)
    : Node(tree, box), corners_(std::move(corners)), artwork_(std::move(artwork)) {}

bool PolygonNode::contains(Point local) const {
    return polygonContains(outline(), local);
}

void PolygonNode::paint(Painter& painter, const View& view) {
    Paint paint = painter.paintFor(artwork_->pictureFor(tree(), painter.windowScale()), look().fill, view);
    paint.shrink = shrinkOf(*paint.picture, look().size, view.toPixels);
    painter.draw(smoothPolygon(outline(), box(), view.toPixels), paint, &*artwork_);
}

std::vector<Point> PolygonNode::outline() const {
    auto points = corners_;
    // A corner of (0.5, -0.5) in a size of 200 by 100 becomes (100, -50).
    for (Point& point : points) point = {point.x * look().size.w, point.y * look().size.h};
    return points;
}

}  // namespace engine
