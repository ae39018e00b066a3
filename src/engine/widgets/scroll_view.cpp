/*
 * Scrolls a content group inside a clipped view in answer to touches, wheel turns and calls. Two
 * axes hold the position, range and speed; showPosition copies their position to the content and
 * tells listeners. A touch grabs the axes, drags them and lets them go into a glide. Glides and
 * timed moves share one task, so whatever starts a motion has to stop or respect the one under
 * way. Ranges come from the children's extent, measured at a grab or a move.
 */
#include "engine/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scheduler.hpp"
#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scroll_axis.hpp"

namespace engine {
namespace {

constexpr double wheelStep = 60;
constexpr Millis wheelTime = 150ms;
/// A finger that stops content moving faster than this is catching it, not pressing what passes beneath.
constexpr double catchVelocity = 0.15;

}  // namespace

struct ScrollViewState : Owner, std::enable_shared_from_this<ScrollViewState> {
    ScrollViewState(const Group& body, const ScrollViewOptions& settings);

    Point position() const { return {x.position(), y.position()}; }
    void measure();
    void updateRange();
    void showPosition();
    void jumpTo(Point target);
    void moveTo(Point target, Millis time, Callback done);
    void glide();

    bool touch(const Touch& touch);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo(const Touch& touch);
    bool wheel(double notches);

    Group view;
    Group content;
    ScrollViewOptions options;
    ScrollAxis x;
    ScrollAxis y;
    Size measured;  ///< Of the children, as of the last touch, wheel turn or move.
    Task motion;    ///< The one glide or move under way.
    Task wheelMotion;
    double wheelTarget = 0;
    Point finger;
    bool dragging = false;
    Signal<const Touch&> touched;
    Signal<> scrolled;
};

// The second axis is a copy of the first, so x must stay declared before y.
ScrollViewState::ScrollViewState(const Group& body, const ScrollViewOptions& settings)
    : Owner(body.display()->scheduler()),
      view(body),
      options(settings),
      x(settings.friction, settings.maxVelocity, settings.bounce),
      y(x) {
    const Box box = options.box;
    view.setClipped(true);
    // The background belongs to the view, not to the content, so it stays put while the content
    // scrolls.
    if (options.background) Shape::rect(view, {box.w / 2, box.h / 2, box.w, box.h}, *options.background);
    content = Group::create(view);
}

void ScrollViewState::measure() {
    const Bounds bounds = content.bounds();
    // In the content's own space the corner does not depend on how far it is scrolled. Children
    // that reach left of or above its origin add no range.
    const Point corner = content.toLocal({bounds.right, bounds.bottom});
    measured = {corner.x, corner.y};
    updateRange();
}

void ScrollViewState::updateRange() {
    // The configured size can lengthen the range but not cut it below the children. Children
    // reaching 500 in a view 300 wide give positions from 0 to -200. A direction that is switched
    // off keeps range 0.
    if (options.horizontal) x.setRange(std::max(measured.w, options.scrollSize.w) - view.width());
    if (options.vertical) y.setRange(std::max(measured.h, options.scrollSize.h) - view.height());
}

void ScrollViewState::showPosition() {
    // Frames that change nothing must not reach the listeners.
    if (content.position() == position()) return;
    content.moveTo(position());
    scrolled.emit();
}

void ScrollViewState::jumpTo(Point target) {
    x.jumpTo(target.x);
    y.jumpTo(target.y);
    showPosition();
}

void ScrollViewState::moveTo(Point target, Millis time, Callback done) {
    motion.cancel();
    measure();
    // Clamping needs the fresh range from measure: with a range of 200, a target of -500 becomes
    // -200.
    const Point to{x.heldWithin(target.x), y.heldWithin(target.y)};
    // Without a duration the move starts at its target, so the jump below gets there at once.
    const Point from = time > 0ms ? position() : to;
    const auto step = [this, from, to](double progress) {
        jumpTo({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
    };
    motion = interpolate({.time = time, .easing = Easing::OutQuad}, step, std::move(done));
    // This also stops both axes. The task is stored beforehand because a scroll listener may start
    // another move from here, which must not be overwritten.
    jumpTo(from);
}

void ScrollViewState::glide() {
    motion = everyFrame([this](Millis elapsed) {
        // Both axes are advanced before either result is tested; a combined condition could skip
        // the second one.
        const bool movingX = x.glide(elapsed);
        const bool movingY = y.glide(elapsed);
        // Cancelled before the listeners run, or it would end a move that one of them has just
        // started.
        if (!movingX && !movingY) motion.cancel();
        showPosition();
    });
}

bool ScrollViewState::touch(const Touch& touch) {
    const auto keepAlive = shared_from_this();  // A listener may remove the view.
    switch (touch.phase) {
        case Touch::Phase::Began:
            grab(touch);
            break;
        case Touch::Phase::Moved:
            drag(touch);
            break;
        case Touch::Phase::Ended:
        case Touch::Phase::Cancelled:
            letGo(touch);
            break;
    }
    touched.emit(touch);
    // The flag is cleared by the next grab and not by the lift, so the end of a drag is answered
    // with true as well.
    return dragging;
}

void ScrollViewState::grab(const Touch& touch) {
    motion.cancel();
    measure();
    // The speed has to be read before the axes are grabbed, which zeroes it. The two directions
    // count together: 0.12 in both makes about 0.17, enough to catch.
    dragging = std::hypot(x.velocity(), y.velocity()) > catchVelocity;
    finger = view.toLocal(touch.at);
    x.grab(scheduler().now());
    y.grab(scheduler().now());
}

void ScrollViewState::drag(const Touch& touch) {
    const Point way = touch.at - touch.start;
    // Once set, the flag stays, so a finger that returns to its starting point does not become a
    // press again.
    dragging = dragging || std::hypot(way.x, way.y) > dragThreshold;
    if (!dragging) return;

    motion.cancel();
    const Point at = view.toLocal(touch.at);
    // The finger is tracked in the view, since the content moves along with it. Its position is
    // not updated below the threshold, so the first step covers the whole way since the grab.
    const Point step = at - std::exchange(finger, at);
    if (options.horizontal) x.dragBy(step.x, scheduler().now());
    if (options.vertical) y.dragBy(step.y, scheduler().now());
    showPosition();
}

void ScrollViewState::letGo(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended) {
        // The last position is added before the fling. A finger that rested longer than the trail
        // lasts pushes out its fast samples this way, and the content stays where it was left.
        drag(touch);
        x.fling();
        y.fling();
    }
    // A cancelled touch or a mere press needs this too, as the content may have been grabbed
    // beyond an end. A move that a listener started during the touch is left to run.
    if (!motion.pending()) glide();
}

bool ScrollViewState::wheel(double notches) {
    // Sideways views show whole pages, and the wheel would leave them between two.
    if (!options.vertical) return false;
    const auto keepAlive = shared_from_this();
    // Quick turns add up from the target, not from the place reached so far. With two turns of -1
    // notch from 0, the second aims at -120 even if the content is only at -20.
    const double target = (wheelMotion.pending() ? wheelTarget : y.position()) + notches * wheelStep;
    moveTo({x.position(), target}, wheelTime, {});
    wheelMotion = motion;
    // Stored clamped, so turns past an end do not pile up and have to be undone first.
    wheelTarget = y.heldWithin(target);
    return true;
}

ScrollView ScrollView::create(const Group& parent, const ScrollViewOptions& options) {
    if (!parent) return {};
    const Group view = Group::createSized(parent, options.box);
    const auto state = std::make_shared<ScrollViewState>(view, options);
    // The preview sees a touch before the children do, which lets a drag that starts on a child
    // scroll the view.
    view.onTouchPreview(*state, [&self = *state](const Touch& touch) { return self.touch(touch); });
    view.onTouch(*state, [](const Touch&) { return true; });
    view.onWheel(*state, [&self = *state](double notches) { return self.wheel(notches); });
    return {view, state};
}

Group ScrollView::content() const {
    const auto self = state();
    return self ? self->content : Group();
}

void ScrollView::setScrollWidth(double width) const {
    const auto self = state();
    if (!self) return;
    self->options.scrollSize.w = width;
    // Uses the children's size as last measured, and leaves the content where it is even if the
    // range has shrunk.
    self->updateRange();
}

void ScrollView::setScrollHeight(double height) const {
    const auto self = state();
    if (!self) return;
    self->options.scrollSize.h = height;
    self->updateRange();
}

Point ScrollView::contentPosition() const {
    return content().position();
}

void ScrollView::scrollTo(Point position, Millis time) const {
    if (const auto self = state()) self->moveTo(position, time, {});
}

void ScrollView::scrollTo(const Owner& owner, Point position, Millis time, Callback done) const {
    // An empty callback is left empty, not wrapped into one that would call nothing.
    if (done) done = owner.guard(std::move(done));
    if (const auto self = state()) self->moveTo(position, time, std::move(done));
}

Task ScrollView::onScrollTouch(const Owner& owner, std::function<void(const Touch&)> listener) const {
    const auto self = state();
    return self ? self->touched.connect(owner, std::move(listener)) : Task();
}

Task ScrollView::onScroll(const Owner& owner, Callback listener) const {
    const auto self = state();
    return self ? self->scrolled.connect(owner, std::move(listener)) : Task();
}

}  // namespace engine
