/// What a handle refers to: one object of the display tree.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/display/object.hpp"
#include "engine/display/tree/artwork.hpp"
#include "engine/display/tree/transform.hpp"

namespace engine {

class GroupNode;
class Painter;
struct Tree;

/// How a node lies in its parent.
struct Placement {
    Point position;
    Point anchor{0.5, 0.5};
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;

    friend bool operator==(const Placement&, const Placement&) = default;
};

/// How a node looks in its own space.
struct Look {
    Size size;
    Color fill = white;
    Point maskOffset;
    Size maskScale{1, 1};
    bool clipped = false;

    friend bool operator==(const Look&, const Look&) = default;
};

/// Where a node is drawn, and how strongly.
struct View {
    Transform toPixels;
    double alpha = 1;

    friend bool operator==(const View&, const View&) = default;
};

struct InputListeners {
    Listeners<bool, const Touch&> touch;
    Listeners<bool, const Touch&> preview;
    Listeners<bool, Point> tap;
    Listeners<bool, double> wheel;
    bool swallows = false;
    bool hitTestable = false;
    bool touchable = true;
};

/// A masked node as it was last painted.
struct CachedLayer {
    std::shared_ptr<Picture> picture;
    Bounds region;
    Size pixels;
    std::uint64_t revision = 0;
};

class Node : public Animatable, public std::enable_shared_from_this<Node> {
public:
    Node(Tree& tree, Box box);

    double get(Property property) const override;
    void set(Property property, double value) override;
    bool removed() const override { return tree_ == nullptr; }

    /// Not once the node is removed.
    Tree& tree() const { return *tree_; }
    GroupNode* parent() const { return parent_; }
    bool isWithin(const Node& ancestor) const;
    void remove();

    const Placement& placement() const { return placement_; }
    void place(const Placement& placement);
    const Look& look() const { return look_; }
    void restyle(const Look& look);
    bool hidden() const { return !placement_.visible || placement_.alpha <= 0; }

    Artwork* mask() { return mask_ ? &*mask_ : nullptr; }
    void setMask(std::optional<Artwork> mask);
    /// From the mask's own space, whose origin is its centre, to the node's.
    Transform maskTransform() const;
    /// What a mask or clipping leaves of the node's own space; none when nothing limits it.
    std::optional<Bounds> window() const;

    /// Differs from every other node's, and changes whenever the node looks different in its own space.
    std::uint64_t revision() const { return revision_; }

    const Transform& toParent() const { return geometry().toParent; }
    Transform toContent() const;
    Bounds boxInParent() const { return geometry().box; }
    Bounds extentInParent() const { return geometry().extent; }

    /// The rectangle that the node measures, in its own space.
    virtual Bounds box() const { return centredBounds(look_.size); }
    /// Everything that it may draw on, before masks and clipping.
    virtual Bounds extent() const { return box(); }
    virtual bool contains(Point local) const { return box().contains(local); }
    virtual GroupNode* asGroup() { return nullptr; }

    /// Draws the node itself, without its children or its mask.
    virtual void paint(Painter& /*painter*/, const View& /*view*/) {}
    /// Whether it would hide all that lies under its box, when upright and at full alpha.
    virtual bool opaque(Painter& /*painter*/) { return false; }
    /// Readies its own pictures, when it is about to come into sight where `view` places it.
    virtual void prepare(Painter& /*painter*/, const View& /*view*/) {}

    std::string name;
    InputListeners input;
    std::vector<std::shared_ptr<void>> attachments;
    CachedLayer layer;

protected:
    /// The node looks different or has a new size; `seen` is false when that happened out of sight.
    void changed(bool seen = true);

    /// The point of its own space that its position places.
    virtual Point pivot() const;
    virtual Point maskCentre() const { return box().centre(); }
    virtual void resized() {}
    /// Lets go of whatever is heavy, since handles may keep a removed node for long.
    virtual void release() {}

private:
    friend class GroupNode;

    struct Geometry {
        Transform toParent;
        Bounds box;
        Bounds extent;
    };

    const Geometry& geometry() const;
    void markRemoved(std::vector<std::shared_ptr<Node>>& removed);

    Tree* tree_;
    GroupNode* parent_ = nullptr;
    Placement placement_;
    Look look_;
    std::optional<Artwork> mask_;
    std::uint64_t revision_;
    mutable std::optional<Geometry> geometry_;
};

/// The node of a handle, or null when the handle is empty, its object removed or of another kind.
template <typename Kind = Node>
Kind* nodeOf(const Object& object) {
    return object ? dynamic_cast<Kind*>(object.node().get()) : nullptr;
}

}  // namespace engine
