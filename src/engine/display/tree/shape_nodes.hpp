/// The nodes of rectangles, circles and polygons.
#pragma once

#include "engine/display/tree/node.hpp"

namespace engine {

class RectNode : public Node {
public:
    RectNode(Tree& tree, Box box, double cornerRadius) : Node(tree, box), cornerRadius_(cornerRadius) {}

    void paint(Painter& painter, const View& view) override;
    bool opaque(Painter& /*painter*/) override { return cornerRadius_ <= 0 && look().fill.a >= 1; }

private:
    double cornerRadius_;
};

class CircleNode : public Node {
public:
    using Node::Node;

    bool contains(Point local) const override;
    void paint(Painter& painter, const View& view) override;
};

class PolygonNode : public Node {
public:
    /// `corners` are in fractions of the size, counted from the centre.
    PolygonNode(Tree& tree, Box box, std::vector<Point> corners, Artwork artwork);

    bool contains(Point local) const override;
    void paint(Painter& painter, const View& view) override;

private:
    void release() override { artwork_.reset(); }
    std::vector<Point> outline() const;

    std::vector<Point> corners_;
    std::optional<Artwork> artwork_;
};

}  // namespace engine
