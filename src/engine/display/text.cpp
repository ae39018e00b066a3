/*
 * Looks the text node up afresh on each call, so a handle without one reads as an empty string or
 * size 0 and ignores changes.
 */
#include "engine/display/text.hpp"

#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/text_node.hpp"

namespace engine {

Text Text::create(const Group& parent, TextOptions options) {
    return Text(createNode<TextNode>(parent, std::move(options)));
}

// Both handles then share one node, so a change through either shows in the other.
Text Text::from(const Object& object) {
    return nodeOf<TextNode>(object) ? Text(object.node()) : Text();
}

std::string Text::text() const {
    const auto* node = nodeOf<TextNode>(*this);
    return node ? node->options().text : std::string();
}

void Text::setText(std::string text) const {
    if (auto* node = nodeOf<TextNode>(*this)) node->setText(std::move(text));
}

double Text::fontSize() const {
    const auto* node = nodeOf<TextNode>(*this);
    return node ? node->options().fontSize : 0;
}

void Text::setFontSize(double size) const {
    if (auto* node = nodeOf<TextNode>(*this)) node->setFontSize(size);
}

}  // namespace engine
