/*
 * Creates groups and changes their contents and clipping through the node behind the handle. A
 * handle that yields no group node makes these calls do nothing or return an empty result.
 */
#include "engine/display/group.hpp"

#include <utility>

#include "engine/display/tree/group_node.hpp"

namespace engine {

Group Group::create(const Group& parent, Point position) {
    return Group(createNode<GroupNode>(parent, Box{position.x, position.y}, GroupNode::Kind::Plain));
}

Group Group::createSized(const Group& parent, Box box) {
    return Group(createNode<GroupNode>(parent, box, GroupNode::Kind::Sized));
}

void Group::insert(const Object& child) const {
    auto* group = nodeOf<GroupNode>(*this);
    // A child without a parent is refused, which covers empty and removed handles as well as the
    // stage and the system layer.
    if (group && child.parent()) group->insert(child.node());
}

std::vector<Object> Group::children() const {
    const auto* group = nodeOf<GroupNode>(*this);
    if (!group) return {};
    // A copy, so the caller may remove or reorder children while going through it;
    // `removeChildren` relies on that.
    return {group->children().begin(), group->children().end()};
}

void Group::removeChildren() const {
    for (const Object& child : children()) child.remove();
}

void Group::setClipped(bool clipped) const {
    auto* group = nodeOf<GroupNode>(*this);
    // A plain group has no rectangle of its own to clip to, so the call is ignored there.
    if (!group || !group->sized()) return;
    Look look = group->look();
    look.clipped = clipped;
    group->restyle(look);
}

Task Group::onTouchPreview(const Owner& owner, std::function<bool(const Touch&)> listener) const {
    // On an empty handle the listener is dropped and the task is an empty one.
    return *this ? node()->input.preview.connect(owner, std::move(listener)) : Task();
}

Task Group::onWheel(const Owner& owner, std::function<bool(double)> listener) const {
    return *this ? node()->input.wheel.connect(owner, std::move(listener)) : Task();
}

}  // namespace engine
