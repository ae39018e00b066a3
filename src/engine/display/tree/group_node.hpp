/// The node of a plain or a sized group.
#pragma once

#include "engine/display/tree/node.hpp"

namespace engine {

// A node that shares ownership of its children. A sized group takes its box from its own size; a
// plain one is as large as its children and contains no point itself.
class GroupNode : public Node {
public:
    enum class Kind { Plain, Sized };
    enum class End { Back, Front };

    GroupNode(Tree& tree, Box box, Kind kind);

    bool sized() const { return kind_ == Kind::Sized; }
    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    void insert(std::shared_ptr<Node> child, End end = End::Front);

    Bounds box() const override;
    Bounds extent() const override;
    bool contains(Point local) const override { return sized() && box().contains(local); }
    GroupNode* asGroup() override { return this; }

private:
    friend class Node;

    struct Contents {
        Bounds box;
        Bounds extent;
    };

    // A plain group turns and scales about its origin; a pivot taken from its contents would shift
    // the group whenever a child moved.
    Point pivot() const override { return sized() ? Node::pivot() : Point{}; }
    Point maskCentre() const override { return sized() ? box().centre() : Point{}; }
    void detach(Node& child);
    const Contents& contents() const;

    Kind kind_;
    std::vector<std::shared_ptr<Node>> children_;
    // Filled on demand by contents() and emptied by Node::changed, also for changes deeper down.
    mutable std::optional<Contents> contents_;
};

/// Makes a node on top of `parent`; null when that is no living group.
template <typename Kind, typename... Arguments>
std::shared_ptr<Node> createNode(const Object& parent, Arguments&&... arguments) {
    // Looked up before the node is made, since the node needs the group's tree.
    auto* group = nodeOf<GroupNode>(parent);
    if (!group) return nullptr;
    auto node = std::make_shared<Kind>(group->tree(), std::forward<Arguments>(arguments)...);
    group->insert(node);
    return node;
}

}  // namespace engine
