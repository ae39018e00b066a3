/// A handle to something in the display tree.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/owner.hpp"
#include "engine/device/file_ref.hpp"
#include "engine/display/touch.hpp"

namespace engine {

class Display;
class Group;
class Node;

/// Handles are cheap to copy, and copies mean the same object, which lives until `remove`.
/// On a handle that is empty or whose object was removed, every change is ignored and every reading is zero.
class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    /// Whether the object exists.
    explicit operator bool() const;
    operator std::shared_ptr<Animatable>() const;
    bool operator==(const Object& other) const { return node_ == other.node_; }

    /// Removes the object with its children, listeners and transitions.
    void remove() const;
    Group parent() const;
    void toFront() const;
    void toBack() const;
    /// Null once the object is gone.
    Display* display() const;

    /// A label by which tests and debugging find the object.
    std::string name() const;
    void setName(std::string name) const;

    /// Where the anchor lies in the parent.
    double x() const;
    double y() const;
    Point position() const;
    void setX(double x) const;
    void setY(double y) const;
    void moveTo(Point position) const;
    void moveBy(Point offset) const;

    /// The size before scaling. A plain group measures its children and cannot be resized.
    double width() const;
    double height() const;
    void setSize(Size size) const;

    /// The point of the object, in fractions of its size, that `position` places and that it turns about.
    /// A plain group has none: its children are placed from its origin.
    void setAnchor(double x, double y) const;

    double xScale() const;
    double yScale() const;
    void setScale(double both) const;
    void setScale(double x, double y) const;

    /// In degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees) const;

    /// An object that is invisible or at alpha 0, itself or through a parent, takes no touches or taps
    /// unless it is hit-testable.
    double alpha() const;
    void setAlpha(double alpha) const;
    bool visible() const;
    void setVisible(bool visible) const;
    bool hitTestable() const;
    void setHitTestable(bool hitTestable) const;
    /// While off, no input reaches the object or anything in it, hit-testable or not.
    void setTouchable(bool touchable) const;
    /// Whether it and all its parents are visible and above alpha 0.
    bool shown() const;

    /// The colour of a shape or a text, the tint of an image.
    Color fill() const;
    void setFill(Color color) const;

    /// A grey image, centred on the object at its own size: white shows; black and what lies outside hide.
    void setMask(const FileRef& image) const;
    Point maskOffset() const;
    void setMaskOffset(Point offset) const;
    void setMaskScale(double x, double y) const;

    /// The upright rectangle around the object, in content coordinates.
    Bounds bounds() const;
    Point toContent(Point local) const;
    Point toLocal(Point content) const;

    /// Touches go front to back, and from a child up through its groups, until a listener answers true.
    Task onTouch(const Owner& owner, std::function<bool(const Touch&)> listener) const;
    /// Sends the rest of the touch under way here, wherever the finger goes.
    void keepTouch() const;

    /// A tap follows the end of a touch that did not drag, and travels the same way. This listener takes it.
    Task onTap(const Owner& owner, Callback listener) const;
    /// The same, for a listener that decides whether it takes the tap.
    Task onTapAt(const Owner& owner, std::function<bool(Point)> listener) const;

    /// Lets no touch, tap or wheel turn through to what lies behind.
    void swallowInput() const;

    /// Keeps `state` until the object is removed; this is how a widget lives as long as its group.
    void attach(std::shared_ptr<void> state) const;

    /// For the engine's own use.
    const std::shared_ptr<Node>& node() const { return node_; }

private:
    std::shared_ptr<Node> node_;
};

}  // namespace engine
