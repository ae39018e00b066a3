/*
 * Checks which objects hear a touch, in what order, and who keeps it until the finger lifts.
 * Listeners add their name and the phase or tap to a shared log, and heard returns that log and
 * empties it. How a listener answers is set by its Manner, which decides whether the touch goes on
 * to what lies behind. Later tests add previews, input holds, removal during a touch and the
 * keyboard.
 */
#include <array>
#include <string>
#include <utility>

#include "engine/display/shape.hpp"
#include "support/device_test.hpp"

namespace engine {
namespace {

// Centred on the middle point, so it spans 50 to 150 both ways. Most targets share it and lie
// exactly on top of each other.
constexpr Box square{100, 100, 100, 100};
constexpr Point middle{100, 100};

class Touches : public support::DeviceTest {
protected:
    enum class Manner { Passes, Takes, Keeps };

    void note(const std::string& name, const Touch& touch) {
        // Indexed by the numeric value of the phase, so the names must stay in the order of
        // Touch::Phase. A value beyond them makes at throw.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        log_ += name + ":" + phases.at(static_cast<std::size_t>(touch.phase)) + " ";
    }

    Object listen(const Object& object, const std::string& name, Manner manner) {
        // Captures copies of the handle, name and manner, because the listener runs long after
        // this call has returned.
        object.onTouch(owner(), [=, this](const Touch& touch) {
            note(name, touch);
            // Claims the touch on each phase, so later ones come here even when the finger has
            // left the object.
            if (manner == Manner::Keeps) object.keepTouch();
            return manner != Manner::Passes;
        });
        object.onTapAt(owner(), [=, this](Point) {
            log_ += name + ":tap ";
            return manner != Manner::Passes;
        });
        return object;
    }

    Object target(const std::string& name, Manner manner) {
        return listen(Shape::rect(stage(), square), name, manner);
    }
    void moveTo(Point at) { display().touch(Touch::Phase::Moved, at); }
    std::string heard() { return std::exchange(log_, {}); }

    // Relies on an empty log beforehand, since older entries would count as a hit too.
    bool hits(Point at) {
        tap(at);
        return !heard().empty();
    }

private:
    std::string log_;
};

TEST_F(Touches, GoFrontToBackAndUpThroughGroupsUntilTaken) {
    // Created first and thus furthest back. It is missing from the log because "back" takes the
    // touch in front of it.
    target("never", Manner::Takes);
    target("back", Manner::Takes);
    const auto group = Group::create(stage());
    listen(group, "group", Manner::Passes);
    // Moves the child from the stage into the group, so its touches go up through the group before
    // they reach what lies behind.
    group.insert(target("child", Manner::Passes));
    tap(middle);
    EXPECT_EQ(heard(),
              "child:began group:began back:began child:ended group:ended back:ended child:tap group:tap "
              "back:tap ");

    Shape::rect(stage(), square).swallowInput();
    EXPECT_FALSE(hits(middle));
}

TEST_F(Touches, FindObjectsByShapeTransformClippingAndVisibility) {
    // Spans 0 to 200 across and 60 to 140 down. Children count from its upper left corner, which
    // puts the bar's centre at (100, 100) on the stage.
    const auto group = Group::createSized(stage(), {100, 100, 200, 80});
    const auto bar = listen(Shape::rect(group, {100, 40, 100, 10}), "bar", Manner::Takes);
    bar.setRotation(90);
    bar.setScale(2, 1);
    // The scale acts along the bar's own length before the turn, making it 200 high and 10 wide,
    // from y 0 to 200. Scaled after the turn, it would end at 150 and miss this point.
    EXPECT_TRUE(hits({100, 190}));
    EXPECT_FALSE(hits({130, 100}));
    group.setClipped(true);
    // Still on the bar, but below the group's lower edge at 140, so clipping hides it from touches
    // as well.
    EXPECT_FALSE(hits({100, 190}));

    group.setAlpha(0.01);
    EXPECT_TRUE(hits(middle));
    group.setAlpha(0);
    EXPECT_FALSE(hits(middle));
    // Overrides visibility: the bar is hit although its group is fully transparent.
    bar.setHitTestable(true);
    EXPECT_TRUE(hits(middle));

    listen(Shape::circle(stage(), {100, 300}, 50), "circle", Manner::Takes);
    EXPECT_TRUE(hits({145, 300}));
    // This point is about 64 units from the centre, outside the circle but inside the square
    // around it.
    EXPECT_FALSE(hits({145, 345}));
}

TEST_F(Touches, StayWithTheirKeeperAndADragIsNoTap) {
    target("button", Manner::Keeps);
    display().touch(Touch::Phase::Began, middle);
    moveTo({300, 300});
    // The finger lifts where it went down. There is still no tap, so the distance travelled counts
    // and not just the two end points.
    display().touch(Touch::Phase::Ended, middle);
    EXPECT_EQ(heard(), "button:began button:moved button:ended ");
}

TEST_F(Touches, APreviewTakesOverButSeesNothingThatIsTakenInFrontOfIt) {
    const auto list = Group::create(stage());
    list.insert(target("button", Manner::Keeps));
    list.onTouchPreview(owner(), [&](const Touch& touch) {
        note("list", touch);
        // Lets the beginning through to the button and claims the touch from the first move on.
        return touch.phase != Touch::Phase::Began;
    });
    press(middle);
    moveTo({102, 100});
    release();
    // The preview runs before the object under the finger. After it takes over, the button is told
    // once that its touch is cancelled, and hears neither the move nor the end.
    EXPECT_EQ(heard(), "list:began button:began list:moved button:cancelled list:ended ");

    target("popup", Manner::Takes);
    tap(middle);
    // The popup covers the list without being part of it, so the list's preview must not hear a
    // touch the popup takes.
    EXPECT_EQ(heard(), "popup:began popup:ended popup:tap ");
}

TEST_F(Touches, WhatAReleaseRemovesOrCreatesDoesNotPassTheTapOn) {
    target("behind", Manner::Takes);
    const auto button = target("button", Manner::Keeps);
    // A second listener beside the one that writes the log, so the button still records its
    // phases.
    button.onTouch(owner(), [&](const Touch& touch) {
        if (touch.phase != Touch::Phase::Ended) return true;
        button.remove();
        target("popup", Manner::Takes);
        return true;
    });
    tap(middle);
    // No tap goes to the removed button, to the popup that was not there when the finger went
    // down, or to the target behind.
    EXPECT_EQ(heard(), "button:began button:ended ");
}

TEST_F(Touches, HeldInputCancelsTheTouchUnderWayButSparesTheSystemLayer) {
    target("button", Manner::Keeps);
    press(middle);
    // Even a hold that ends at once must cancel the touch under way, and the later release then
    // reaches nobody.
    display().holdInput(owner()).cancel();
    release();
    EXPECT_EQ(heard(), "button:began button:cancelled ");

    const Task hold = display().holdInput(owner());
    listen(Shape::rect(display().systemLayer(), square), "alert", Manner::Passes);
    press(middle);
    hold.cancel();
    release();
    // The alert passes its touches on, yet the button under it hears nothing. The touch began
    // during the hold, so lifting the hold halfway does not let it reach the stage.
    EXPECT_EQ(heard(), "alert:began alert:ended alert:tap ");
}

TEST_F(Touches, TheKeyboardHasOneHolderAtATime) {
    std::string log;
    const auto take = [&](const std::string& name) {
        display().takeKeyboard(
            owner(), [&log, name](const Typing& typing) { log += name + typing.text + " "; },
            [&log, name] { log += name + "lost "; });
    };
    take("first:");
    take("second:");
    display().type({.text = "a"});
    display().releaseKeyboard();
    display().type({.text = "b"});
    // The old holder hears of its loss before the new one gets any key. Letting go also counts as
    // a loss, and the "b" typed afterwards goes nowhere.
    EXPECT_EQ(log, "first:lost second:a second:lost ");
    EXPECT_FALSE(display().keyboardTaken());
}

}  // namespace
}  // namespace engine
