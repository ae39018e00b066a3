/*
 * Keeps the list of children and measures a group from it, dropping the measurements through
 * changed() when a child comes or goes.
 */
#include "engine/display/tree/group_node.hpp"

#include <utility>

namespace engine {

GroupNode::GroupNode(Tree& tree, Box box, Kind kind) : Node(tree, box), kind_(kind) {}

void GroupNode::insert(std::shared_ptr<Node> child, End end) {
    // A group put inside itself or its own descendant would close a loop that a walk up the
    // parents never leaves.
    if (isWithin(*child)) return;
    if (child->parent_) child->parent_->detach(*child);
    child->parent_ = this;
    const bool seen = !child->hidden();
    children_.insert(end == End::Front ? children_.end() : children_.begin(), std::move(child));
    changed(seen);
}

void GroupNode::detach(Node& child) {
    child.parent_ = nullptr;
    changed(!child.hidden());
    // Comes last because it drops the group's share in the child, whose visibility is read above.
    std::erase_if(children_, [&](const auto& other) { return other.get() == &child; });
}

Bounds GroupNode::box() const {
    return sized() ? Bounds{0, 0, look().size.w, look().size.h} : contents().box;
}

Bounds GroupNode::extent() const {
    return sized() ? unionOf(box(), contents().extent) : contents().extent;
}

const GroupNode::Contents& GroupNode::contents() const {
    if (contents_) return *contents_;
    // Starts unset rather than as a zero box, which would stretch a lone child at 100 to 140 into
    // 0 to 140.
    std::optional<Contents> all;
    for (const auto& child : children_) {
        const Contents own{child->boxInParent(), child->extentInParent()};
        // An empty group has no place, so it must not stretch its parent to its origin.
        if (child->asGroup() && own.extent.width() == 0 && own.extent.height() == 0) continue;
        all = all ? Contents{unionOf(all->box, own.box), unionOf(all->extent, own.extent)} : own;
    }
    return contents_.emplace(all.value_or(Contents{}));
}

}  // namespace engine
