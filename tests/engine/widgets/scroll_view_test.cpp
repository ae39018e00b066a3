/*
 * Drives a ScrollView with drags, flings and wheel turns and checks where its content comes to
 * rest. The offset is zero at the top and falls as the content moves up, to 400 - 2000 = -1600 at
 * the end. One button fills the content, so a gesture wrongly taken for a press shows up in the
 * releases or taps. Stepped time separates the finger's own movement from the glide after it.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/core/scheduler.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/button.hpp"
#include "support/device_test.hpp"

namespace engine {
namespace {

/// A view 400 high onto content 2000 high, which is one large button.
class Scrolling : public support::DeviceTest {
protected:
    // GoogleTest calls this before each test, so a test starts with bouncing on unless it calls
    // build again.
    void SetUp() override { build(true); }

    void build(bool bounce) {
        // On the first call the handle is still empty. Later calls clear away the old view so that
        // the new one does not lie on top of it.
        view.remove();
        view =
            ScrollView::create(stage(), {.box = {160, 200, 320, 400}, .horizontal = false, .bounce = bounce});
        const Button button = Button::create(view.content(), {.box = {160, 1000, 320, 2000}});
        button.onRelease(owner(), [this] { ++releases; });
        button.onTap(owner(), [this] { ++taps; });
    }

    double offset() { return view.contentPosition().y; }
    // Moves 100 units in 100 ms, fast enough that the content glides on after the finger has
    // lifted.
    void flingUp() { drag({100, 300}, {100, 200}, 100ms); }

    ScrollView view;
    int releases = 0;
    int taps = 0;
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndPressesNothing) {
    press({100, 300});
    slide({130, 200});
    // Resting before the release uses up the speed of the slide, so no fling follows and the
    // content stays exactly 100 units up.
    advance(300ms);
    release();
    advance(1s);
    // The finger also went 30 units sideways, which must have no effect while horizontal scrolling
    // is off.
    EXPECT_EQ(view.contentPosition(), (Point{0, -100}));
    EXPECT_EQ(releases + taps, 0);

    drag({100, 300}, {102, 297});
    EXPECT_EQ(offset(), -100) << "a shaky tap is no drag";
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, AFlingGlidesOnAndComesToRest) {
    const auto idle = scheduler().pendingCount();
    flingUp();
    advance(5s);
    // The drag itself accounts for 100 units; the rest must come from the glide.
    EXPECT_LT(offset(), -400);
    // A glide that left its task running would go on using time after the content had stopped.
    EXPECT_EQ(scheduler().pendingCount(), idle);
}

TEST_F(Scrolling, CatchingAFlingStopsItAndPressesNothing) {
    flingUp();
    advance(100ms);
    const double caughtAt = offset();
    // The touch lands on the button while the content is moving. It stops the glide and must not
    // count as a tap on what happens to lie under the finger.
    tap({100, 100});
    advance(1s);
    EXPECT_EQ(offset(), caughtAt);
    EXPECT_EQ(releases + taps, 0);
}

TEST_F(Scrolling, ContentPassesItsEndsOnlyWithBounceAndAlwaysReturns) {
    for (const bool bounce : {true, false}) {
        build(bounce);
        press({100, 100});
        slide({100, 200});
        EXPECT_EQ(offset() > 0, bounce);
        // Even with bounce the content follows by less than the 100 units the finger moved.
        EXPECT_LT(offset(), 100);
        release();
        advance(1s);
        EXPECT_EQ(offset(), 0);

        // Starts 150 units before the end at -1600. The drag covers 100 of them, so it is the
        // glide that reaches the end.
        view.scrollTo({0, -1450}, 0ms);
        flingUp();
        // Says whether the content went past its end within a second, which must be so with bounce
        // and not without.
        EXPECT_EQ(advanceUntil([&] { return offset() < -1600; }, 1s), bounce);
        advance(1s);
        EXPECT_EQ(offset(), -1600);
    }
}

TEST_F(Scrolling, AMoveAskedForAtTheEndOfADragWinsOverTheFling) {
    int arrivals = 0;
    view.onScrollTouch(owner(), [&](const Touch& touch) {
        // Asked for while the release is still being handled, just when the fling would start. The
        // fling must give way, and the arrival is reported once.
        if (touch.phase == Touch::Phase::Ended) view.scrollTo(owner(), {0, -50}, 200ms, [&] { ++arrivals; });
    });
    flingUp();
    advance(2s);
    EXPECT_EQ(offset(), -50);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Scrolling, TheEndIsTheLargerOfTheContentAndTheScrollSize) {
    // A scroll height of 50 is less than the content, so the end stays at 400 - 2000 = -1600. With
    // 3000 it moves to 400 - 3000 = -2600.
    for (const auto& [scrollHeight, end] : {std::pair(50, -1600), {3000, -2600}}) {
        view.setScrollHeight(scrollHeight);
        // Aims far beyond the end and sideways too. Both coordinates are limited, and x stays 0
        // because the view does not scroll across.
        view.scrollTo({-500, -9000}, 0ms);
        EXPECT_EQ(view.contentPosition(), (Point{0, static_cast<double>(end)}));
    }
}

TEST_F(Scrolling, QuickWheelTurnsAddUpAndStopAtTheEnd) {
    wheel({100, 100}, -1);
    advance(500ms);
    const double notch = offset();
    EXPECT_LT(notch, 0);

    wheel({100, 100}, -1);
    wheel({100, 100}, -1);
    advance(500ms);
    // The second of the two quick turns comes before the first has finished moving. It must add to
    // where that one was heading, not to where the content happens to be, or part of a notch would
    // be lost.
    EXPECT_EQ(offset(), 3 * notch);

    wheel({100, 100}, 50);
    advance(500ms);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, WhatCoversTheViewOrLiesOutsideItDoesNotScrollOrPress) {
    // Below the view's lower edge at 400. The button inside is 2000 high and would reach this far,
    // but it is cut off by the view.
    tap({100, 500});
    Shape::rect(stage(), {160, 200, 320, 400}).swallowInput();
    flingUp();
    wheel({100, 100}, -1);
    advance(500ms);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(releases + taps, 0);
}

TEST_F(Scrolling, AListenerMayRemoveTheViewInMidDrag) {
    // The view disappears from inside its own scroll event while the drag is still sending moves.
    // These, and the release, must cope with its absence and must not press the button.
    view.onScroll(owner(), [&] { view.remove(); });
    flingUp();
    advance(500ms);
    EXPECT_FALSE(view);
    EXPECT_EQ(releases + taps, 0);
}

}  // namespace
}  // namespace engine
