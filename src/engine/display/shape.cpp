/*
 * Makes each shape as a node at the front of its parent group and returns a handle on it.
 * Rectangles and circles are filled once the node exists. A polygon has its outline measured and
 * its picture opened first, so a failure there leaves the group as it was.
 */
#include "engine/display/shape.hpp"

#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/shape_nodes.hpp"

namespace engine {

Shape Shape::rect(const Group& parent, Box box, Color fill, double cornerRadius) {
    Shape shape(createNode<RectNode>(parent, box, cornerRadius));
    shape.setFill(fill);
    return shape;
}

Shape Shape::circle(const Group& parent, Point centre, double radius, Color fill) {
    Shape shape(createNode<CircleNode>(parent, Box{centre.x, centre.y, 2 * radius, 2 * radius}));
    shape.setFill(fill);
    return shape;
}

Shape Shape::polygon(const Group& parent, Point position, const std::vector<Point>& corners,
                     const FileRef& image) {
    if (!parent || corners.empty()) return {};
    Bounds around{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
    for (const Point corner : corners) around = unionOf(around, {corner.x, corner.y, corner.x, corner.y});
    auto artwork = Artwork::open(parent.node()->tree(), image);
    if (!artwork) return {};

    std::vector<Point> fractions;
    // Corners are kept as offsets from the centre in fractions of the box: (0,0), (40,0), (40,20)
    // become (-0.5,-0.5), (0.5,-0.5), (0.5,0.5). An empty box is skipped, as it would mean
    // dividing by zero.
    if (!isEmpty(around)) {
        for (const Point corner : corners) {
            const Point fromCentre = corner - around.centre();
            fractions.push_back({fromCentre.x / around.width(), fromCentre.y / around.height()});
        }
    }
    const Box box{position.x, position.y, around.width(), around.height()};
    return Shape(createNode<PolygonNode>(parent, box, std::move(fractions), std::move(*artwork)));
}

}  // namespace engine
