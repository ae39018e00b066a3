/*
 * Turns calls on a handle into reads and writes on the shared node behind it. Each access first
 * asks whether the object still exists, so a stale handle reads as zero or empty and its changes
 * are dropped. Numeric properties go through `get` and `set`; other placement and look values are
 * changed in a copy that is handed back whole. Listeners and input flags sit in the node's
 * `input`, and the touch under way belongs to the router that the whole tree shares.
 */
#include "engine/display/object.hpp"

#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/touch_router.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

double read(const Object& object, Property property) {
    return object ? object.node()->get(property) : 0;
}

void write(const Object& object, Property property, double value) {
    if (object) object.node()->set(property, value);
}

// `Value` is deduced from the field alone, which is why callers can pass a braced pair such as
// `{x, y}`.
template <typename Value>
void write(const Object& object, Value Placement::*field, Value value) {
    if (!object) return;
    Placement placement = object.node()->placement();
    placement.*field = value;
    object.node()->place(placement);
}

template <typename Value>
void write(const Object& object, Value Look::*field, Value value) {
    if (!object) return;
    Look look = object.node()->look();
    look.*field = value;
    object.node()->restyle(look);
}

/// The stage and the system layer are no one's children as far as handles can tell, and stay where they are.
GroupNode* parentOf(const Object& object) {
    // The root alone has no parent, so an object whose parent is the root must be one of the two
    // layers, and gets null here. `remove`, `parent`, `toFront` and `toBack` all depend on this to
    // leave the layers alone.
    GroupNode* parent = object ? object.node()->parent() : nullptr;
    return parent && parent->parent() ? parent : nullptr;
}

}  // namespace

// A handle can still hold its node after removal, so both the pointer and the node's own state
// count.
Object::operator bool() const {
    return node_ && !node_->removed();
}

// Hands over the node as it is, without asking whether it was removed; for an empty handle the
// pointer is null.
Object::operator std::shared_ptr<Animatable>() const {
    return node_;
}

void Object::remove() const {
    if (parentOf(*this)) node_->remove();
}

Group Object::parent() const {
    GroupNode* parent = parentOf(*this);
    return parent ? Group(parent->shared_from_this()) : Group();
}

void Object::toFront() const {
    // Inserting a child again into the parent it already has only changes its place in the order.
    if (GroupNode* parent = parentOf(*this)) parent->insert(node_);
}

void Object::toBack() const {
    if (GroupNode* parent = parentOf(*this)) parent->insert(node_, GroupNode::End::Back);
}

Display* Object::display() const {
    return *this ? &node_->tree().display : nullptr;
}

std::string Object::name() const {
    return *this ? node_->name : std::string();
}

void Object::setName(std::string name) const {
    if (*this) node_->name = std::move(name);
}

double Object::x() const {
    return read(*this, Property::X);
}

double Object::y() const {
    return read(*this, Property::Y);
}

Point Object::position() const {
    return {x(), y()};
}

void Object::setX(double x) const {
    write(*this, Property::X, x);
}

void Object::setY(double y) const {
    write(*this, Property::Y, y);
}

void Object::moveTo(Point position) const {
    setX(position.x);
    setY(position.y);
}

void Object::moveBy(Point offset) const {
    moveTo(position() + offset);
}

double Object::width() const {
    return read(*this, Property::Width);
}

double Object::height() const {
    return read(*this, Property::Height);
}

void Object::setSize(Size size) const {
    write(*this, Property::Width, size.w);
    write(*this, Property::Height, size.h);
}

void Object::setAnchor(double x, double y) const {
    write(*this, &Placement::anchor, {x, y});
}

double Object::xScale() const {
    return read(*this, Property::XScale);
}

double Object::yScale() const {
    return read(*this, Property::YScale);
}

void Object::setScale(double both) const {
    setScale(both, both);
}

void Object::setScale(double x, double y) const {
    write(*this, Property::XScale, x);
    write(*this, Property::YScale, y);
}

double Object::rotation() const {
    return read(*this, Property::Rotation);
}

void Object::setRotation(double degrees) const {
    write(*this, Property::Rotation, degrees);
}

double Object::alpha() const {
    return read(*this, Property::Alpha);
}

void Object::setAlpha(double alpha) const {
    write(*this, Property::Alpha, alpha);
}

bool Object::visible() const {
    // The object's own flag only; `shown` also takes alpha and the parents into account.
    return *this && node_->placement().visible;
}

void Object::setVisible(bool visible) const {
    write(*this, &Placement::visible, visible);
}

bool Object::hitTestable() const {
    return *this && node_->input.hitTestable;
}

void Object::setHitTestable(bool hitTestable) const {
    if (*this) node_->input.hitTestable = hitTestable;
}

void Object::setTouchable(bool touchable) const {
    if (*this) node_->input.touchable = touchable;
}

bool Object::shown() const {
    // One hidden node on the way up is enough to answer false. An empty handle skips the loop and
    // fails the test at the end, as does a removed object.
    for (const Node* node = node_.get(); node; node = node->parent()) {
        if (node->hidden()) return false;
    }
    return static_cast<bool>(*this);
}

Color Object::fill() const {
    return *this ? node_->look().fill : transparent;
}

void Object::setFill(Color color) const {
    write(*this, &Look::fill, color);
}

void Object::setMask(const FileRef& image) const {
    if (!*this) return;
    // An empty name and a file that does not open both lead to no mask, so a failed call does not
    // keep the earlier one.
    auto mask = image.name.empty() ? std::nullopt : Artwork::open(node_->tree(), image, PictureUse::Mask);
    // Asked again after the file was opened, so that no mask goes to an object removed in the
    // meantime.
    if (*this) node_->setMask(std::move(mask));
}

Point Object::maskOffset() const {
    return {read(*this, Property::MaskX), read(*this, Property::MaskY)};
}

void Object::setMaskOffset(Point offset) const {
    write(*this, Property::MaskX, offset.x);
    write(*this, Property::MaskY, offset.y);
}

void Object::setMaskScale(double x, double y) const {
    write(*this, &Look::maskScale, {x, y});
}

Bounds Object::bounds() const {
    // An unscaled 100 x 40 image anchored at its centre on (200, 100) and turned by 90 degrees
    // gives the rectangle from (180, 50) to (220, 150).
    return *this ? node_->toContent().apply(node_->box()) : Bounds();
}

Point Object::toContent(Point local) const {
    return *this ? node_->toContent().apply(local) : Point();
}

Point Object::toLocal(Point content) const {
    // There is no inverse when the object or a parent is scaled to 0. The result is then (0, 0),
    // which a caller cannot tell from a real hit on the origin.
    const auto inverse = *this ? node_->toContent().inverse() : std::nullopt;
    return inverse ? inverse->apply(content) : Point();
}

Task Object::onTouch(const Owner& owner, std::function<bool(const Touch&)> listener) const {
    return *this ? node_->input.touch.connect(owner, std::move(listener)) : Task();
}

void Object::keepTouch() const {
    if (*this) node_->tree().touches.keep(*this);
}

Task Object::onTap(const Owner& owner, Callback listener) const {
    // Answers true even when there is no callback, so the tap stops here in either case.
    return onTapAt(owner, [listener = std::move(listener)](Point) {
        if (listener) listener();
        return true;
    });
}

Task Object::onTapAt(const Owner& owner, std::function<bool(Point)> listener) const {
    return *this ? node_->input.tap.connect(owner, std::move(listener)) : Task();
}

void Object::swallowInput() const {
    // Can only be switched on; no method of the handle takes it back.
    if (*this) node_->input.swallows = true;
}

void Object::attach(std::shared_ptr<void> state) const {
    // States add up and none replaces another. One that holds a handle to this same object forms a
    // cycle of shared pointers, which lasts until the object is removed.
    if (*this) node_->attachments.push_back(std::move(state));
}

}  // namespace engine
