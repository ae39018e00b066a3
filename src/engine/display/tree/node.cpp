/*
 * Holds where a display object stands and how it looks, and keeps derived geometry and revision
 * numbers in step. Property changes go through place or restyle, which stop when nothing differs.
 * Otherwise the change climbs to the ancestors, dropping cached measurements and giving new
 * revisions where it can be seen. Removal clears the tree pointer of a whole subtree first and
 * frees its resources afterwards.
 */
#include "engine/display/tree/node.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

Node::Node(Tree& tree, Box box)
    : tree_(&tree),
      placement_{.position = {box.x, box.y}},
      look_{.size = {std::max(0.0, box.w), std::max(0.0, box.h)}},
      revision_(++tree.lastRevision) {}

double Node::get(Property property) const {
    if (removed()) return 0;
    switch (property) {
        case Property::X:
            return placement_.position.x;
        case Property::Y:
            return placement_.position.y;
        case Property::Alpha:
            return placement_.alpha;
        case Property::XScale:
            return placement_.xScale;
        case Property::YScale:
            return placement_.yScale;
        case Property::Rotation:
            return placement_.rotation;
        // Asks box() rather than the stored size, so a plain group answers with the width of its
        // contents.
        case Property::Width:
            return box().width();
        case Property::Height:
            return box().height();
        case Property::MaskX:
            return look_.maskOffset.x;
        case Property::MaskY:
            return look_.maskOffset.y;
    }
    return 0;
}

void Node::set(Property property, double value) {
    if (removed() || !std::isfinite(value)) return;
    // Copies are edited so that place and restyle can compare them with the current state.
    Placement placement = placement_;
    Look look = look_;
    switch (property) {
        case Property::X:
            placement.position.x = value;
            break;
        case Property::Y:
            placement.position.y = value;
            break;
        case Property::Alpha:
            placement.alpha = std::clamp(value, 0.0, 1.0);
            break;
        case Property::XScale:
            placement.xScale = value;
            break;
        case Property::YScale:
            placement.yScale = value;
            break;
        case Property::Rotation:
            placement.rotation = value;
            break;
        case Property::Width:
            look.size.w = std::max(0.0, value);
            break;
        case Property::Height:
            look.size.h = std::max(0.0, value);
            break;
        case Property::MaskX:
            look.maskOffset.x = value;
            break;
        case Property::MaskY:
            look.maskOffset.y = value;
            break;
    }
    place(placement);
    restyle(look);
}

bool Node::isWithin(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::remove() {
    if (removed()) return;
    std::vector<std::shared_ptr<Node>> gone;
    // Collects owning pointers to the subtree, so no node dies while the tree is being taken
    // apart.
    markRemoved(gone);
    if (parent_) parent_->detach(*this);

    // Only now that the tree is whole again: the destructors that run here may use it.
    for (const auto& node : gone) {
        node->input.touch.clear();
        node->input.preview.clear();
        node->input.tap.clear();
        node->input.wheel.clear();
        node->mask_.reset();
        node->layer = {};
        node->release();
    }
    // Attachments go once the whole subtree has let go of its handlers and pictures. Each node's
    // are moved out first, so a destructor that looks at the node finds none left.
    for (const auto& node : gone) std::exchange(node->attachments, {});
}

void Node::markRemoved(std::vector<std::shared_ptr<Node>>& removed) {
    removed.push_back(shared_from_this());
    tree_ = nullptr;
    if (GroupNode* group = asGroup()) {
        for (const auto& child : std::exchange(group->children_, {})) {
            child->parent_ = nullptr;
            child->markRemoved(removed);
        }
    }
}

void Node::place(const Placement& placement) {
    if (placement == placement_) return;
    const bool wasSeen = !hidden();
    placement_ = placement;
    geometry_.reset();
    // A node that has just been hidden alters the parent's picture as much as one just shown; one
    // that stays hidden does not. The node's own revision stays, since only its place in the
    // parent is new.
    if (parent_) parent_->changed(wasSeen || !hidden());
}

void Node::restyle(const Look& look) {
    if (look == look_) return;
    const bool newSize = look.size != look_.size;
    look_ = look;
    if (newSize) resized();
    changed();
}

void Node::changed(bool seen) {
    for (Node* node = this; node; node = node->parent_) {
        node->geometry_.reset();
        if (GroupNode* group = node->asGroup()) group->contents_.reset();
        // A visible image in a hidden group gives itself and the group new revisions, but not the
        // group's parent. The caches are still dropped all the way up.
        if (seen) node->revision_ = ++tree_->lastRevision;
        seen = seen && !node->hidden();
    }
}

void Node::setMask(std::optional<Artwork> mask) {
    mask_ = std::move(mask);
    changed();
}

Transform Node::maskTransform() const {
    return Transform::of(maskCentre() + look_.maskOffset, 0, look_.maskScale.w, look_.maskScale.h);
}

// The area, in the node's own coordinates, outside which nothing shows; no value means no limit.
std::optional<Bounds> Node::window() const {
    if (!mask_) return look_.clipped ? std::optional(box()) : std::nullopt;
    const Bounds masked = maskTransform().apply(centredBounds(mask_->size()));
    return look_.clipped ? intersectionOf(masked, box()) : masked;
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Point Node::pivot() const {
    const Bounds own = box();
    return {own.left + placement_.anchor.x * own.width(), own.top + placement_.anchor.y * own.height()};
}

const Node::Geometry& Node::geometry() const {
    if (!geometry_) {
        auto toParent =
            Transform::of(placement_.position, placement_.rotation, placement_.xScale, placement_.yScale);
        // Shifts the origin so that the pivot lands on the position: with position (200,100),
        // pivot (50,20) and no turn or scale, the origin becomes (150,80).
        toParent.origin = toParent.apply(Point{} - pivot());
        // A clipped node shows nothing beyond its box, so its extent ends there.
        geometry_ = {toParent, toParent.apply(box()), toParent.apply(look_.clipped ? box() : extent())};
    }
    return *geometry_;
}

}  // namespace engine
