/// A window onto larger content that is dragged, flung and, up and down, turned with the wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/widget.hpp"

namespace engine {

struct ScrollViewOptions {
    Box box;
    bool horizontal = true;
    bool vertical = true;
    Size scrollSize;          ///< The least extent of the content; what is inserted can make it larger.
    double friction = 0.972;  ///< The share of its speed that a fling keeps each frame.
    double maxVelocity = 2;   ///< In content units a millisecond.
    bool bounce = true;
    std::optional<Color> background;
};

struct ScrollViewState;

class ScrollView : public Widget<ScrollViewState> {
public:
    using Widget::Widget;

    static ScrollView create(const Group& parent, const ScrollViewOptions& options);

    /// Put what scrolls here. Its origin is the view's top-left corner when nothing is scrolled.
    Group content() const;
    void setScrollWidth(double width) const;
    void setScrollHeight(double height) const;

    /// Where the content's origin lies: 0, or negative once scrolled.
    Point contentPosition() const;
    /// Ends any fling or earlier move, whose `done` then never runs; a touch ends this one in the same way.
    /// The target is held within the content.
    void scrollTo(Point position, Millis time = 400ms) const;
    void scrollTo(const Owner& owner, Point position, Millis time, Callback done) const;

    /// Sees every step of each touch on the view, dragging or not, after the view has acted on it.
    Task onScrollTouch(const Owner& owner, std::function<void(const Touch&)> listener) const;
    /// Runs whenever the content has moved.
    Task onScroll(const Owner& owner, Callback listener) const;
};

}  // namespace engine
