/*
 * Drives popups, pulses and touch zones in a running app with taps, the back key and a clock moved
 * by hand. Popups share one slot, kit.currentPopUp, which an opening popup takes and a finished
 * closing gives up, so the tests advance the clock between an action and the check of its outcome.
 */
#include <gmock/gmock.h>

#include "game/app/app.hpp"
#include "game/toolkit/loading_popup.hpp"
#include "game/toolkit/pulse.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct PlainPopup : SlotPopup {
    explicit PlainPopup(const Toolkit& kit) : SlotPopup(kit.display, kit.currentPopUp, "plain") {}
    void appear() { fadeIn(); }
    // The popup underneath stays open and gets the slot back once this one closes.
    void appearOver() { fadeIn(Previous::Stays); }
    void disappear() override { fadeOut(); }
};

struct Popups : support::GameTest {
    Popups() { advance(2s); }

    const Toolkit& kit = app().kit();
    PlainPopup plain{kit};
    int closed = 0;
    Callback count = [this] { ++closed; };
};

TEST_F(Popups, EveryWayOutOfTheAlertRunsItsClosingActionOnceAfterTheFade) {
    int screenHeard = 0;
    kit.backKey.registerOnKey(owner(), [&] { ++screenHeard; });
    const Callback ways[] = {[&] { tapText(kit.words.getText("ok")); }, [&] { tapImage("close_bt.png"); },
                             [&] { pressBack(); }};
    for (const Callback& way : ways) {
        closed = 0;
        kit.cAlert.pop(owner(), "Hello", count);
        advance(200ms);
        way();
        // The second call arrives while the alert is still closing: it must neither run count
        // again nor, with the back key, reach the screen's own handler.
        way();
        EXPECT_EQ(closed, 0);
        advance(1s);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(kit.currentPopUp.empty());
        EXPECT_FALSE(shows("Hello"));
    }
    EXPECT_EQ(screenHeard, 0);
    pressBack();
    EXPECT_EQ(screenHeard, 1);
}

TEST_F(Popups, APopupDimsTheScreenAndATenthBeyondIt) {
    plain.appear();
    advance(200ms);
    const Bounds dimmer = plain.darkEffect().bounds();
    EXPECT_DOUBLE_EQ(dimmer.right - dimmer.left, 1.1 * display().width());
    EXPECT_DOUBLE_EQ(dimmer.bottom - dimmer.top, 1.1 * display().height());
    // On a screen 320 wide the dimmer runs from -16 to 336; edges that add up to 320 prove it
    // centred.
    EXPECT_DOUBLE_EQ(dimmer.left + dimmer.right, display().width());
    EXPECT_DOUBLE_EQ(dimmer.top + dimmer.bottom, display().height());
}

TEST_F(Popups, ASecondMessageWaitsItsTurn) {
    kit.cAlert.pop(owner(), "First", count);
    kit.cAlert.pop(owner(), "Second", count);
    for (const char* message : {"First", "Second"}) {
        advance(400ms);
        EXPECT_TRUE(shows(message));
        pressBack();
    }
    advance(400ms);
    EXPECT_EQ(closed, 2);
}

TEST_F(Popups, ALateClosingLeavesTheSlotToThePopupOnScreen) {
    plain.appear();
    advance(200ms);
    kit.cAlert.pop("Hello");
    advance(1s);
    EXPECT_FALSE(plain.isOpen());
    EXPECT_TRUE(kit.currentPopUp.holds(kit.cAlert));

    plain.appearOver();
    plain.disappear();
    advance(100ms);
    // Reopened 100 ms into its own closing: the end of that closing must not empty the slot.
    plain.appearOver();
    advance(1s);
    EXPECT_TRUE(kit.currentPopUp.holds(plain));

    pressBack();
    advance(1s);
    EXPECT_TRUE(kit.currentPopUp.holds(kit.cAlert));
}

TEST_F(Popups, TheLoadingOverlaySaysWhenItTakesLong) {
    const std::string notice = kit.words.getText("loading_long");
    LoadingPopup overlay(kit);
    overlay.show();
    advance(11s);
    overlay.hide();
    overlay.show();
    advance(11s);
    // Unlike hide(), a show() while the overlay is up doesn't restart the wait: the notice comes
    // 11 to 12.1 s after the show() that followed hide().
    overlay.show();
    EXPECT_FALSE(shows(notice));
    advance(1100ms);
    EXPECT_TRUE(shows(notice));
    overlay.hide();
    EXPECT_FALSE(shows(notice));
}

TEST_F(Popups, APulseEndsWithItsCountOrWhenAPopupOpensUnlessItIsForced) {
    const auto star = [&] { return Shape::rect(stage(), {10, 10, 10, 10}); };
    const Object counted = star();
    const Object endless = star();
    const Object forced = star();
    AnimGrow(owner(), kit.currentPopUp, counted, {.bounce = true, .count = 1});
    AnimGrow(owner(), kit.currentPopUp, endless, {.bounce = true});
    AnimGrow(owner(), kit.currentPopUp, forced, {.bounce = true, .forced = true});
    advance(1s);
    EXPECT_EQ(counted.alpha(), 0);

    plain.appear();
    advance(200ms);
    const double stopped = endless.xScale();
    // The forced pulse still swings past 1.4 under the popup, while the endless one keeps the
    // scale it stopped at.
    EXPECT_TRUE(advanceUntil([&] { return forced.xScale() > 1.4; }, 2s));
    EXPECT_FALSE(advanceUntil([&] { return endless.xScale() != stopped; }, 1s));
}

TEST_F(Popups, ATouchZoneTakesTapsOnlyWhileItsGroupIsShown) {
    const Group group = Group::create(stage());
    createTouchZone(owner(), Shape::rect(group, {160, 400, 20, 10}), group, {.scale = 2, .xScale = 5}, count);
    // Both scales multiply the width, 20 * 2 * 5 = 200, so the zone spans x 60 to 260 and, 20
    // high, y 390 to 410. This tap lies just inside, the next just outside.
    tap(Point{255, 409});
    tap(Point{265, 400});
    group.setVisible(false);
    tap(Point{160, 400});
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game
