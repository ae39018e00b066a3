/*
 * Drives the button, checkbox, spinner and text field as a player would, with taps, slides and
 * typed keys, and checks both the callbacks and the pixels. Controls that need a picture get one
 * from twoColours, whose halves make it easy to tell which part is shown and how bright it is.
 * Time passes through advance, so the spinner and the hidden text field can be checked without
 * waiting.
 */
#include <gmock/gmock.h>

#include "desktop/graphics/pixels.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/spinner.hpp"
#include "engine/widgets/text_field.hpp"
#include "support/device_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// Spans 100 to 220 across and 80 to 120 down, so the outside point at y 200 is well clear of it.
constexpr Box place{160, 100, 120, 40};
constexpr Point middle{160, 100};
constexpr Point outside{160, 200};

class Controls : public support::DeviceTest {
protected:
    /// A picture whose left half is red and whose right half is blue.
    FileRef twoColours() {
        // Paints the two halves of the 320 by 570 screen, saves the whole screen and removes the
        // painting again. Anything drawn above the stage at that moment would end up in the
        // picture too.
        const Group drawing = Group::create(stage());
        Shape::rect(drawing, {80, 285, 160, 570}, {1, 0, 0});
        Shape::rect(drawing, {240, 285, 160, 570}, {0, 0, 1});
        pixels().savePng(documentsFolder() / "two.png");
        drawing.remove();
        return inDocuments("two.png");
    }
};

TEST_F(Controls, AButtonFiresOnlyWhenTheFingerLiftsWithinIt) {
    const Button button = Button::create(stage(), {.box = place, .defaultFile = twoColours()});
    int releases = 0;
    button.onRelease(owner(), [&] { ++releases; });
    // Looks at x 120, in the red half of the picture, where full red means not pressed.
    const auto brightness = [&] { return colorAt({120, 100}).r; };

    press(middle);
    EXPECT_LT(brightness(), 0.9);
    slide(outside);
    // Leaving the button while holding it must show at once that lifting the finger would do
    // nothing.
    EXPECT_GT(brightness(), 0.99);
    release();
    // Starts outside and ends inside. Lifting within the button is not enough; the press must have
    // begun there as well.
    drag(outside, middle);
    EXPECT_EQ(releases, 0);

    press(middle);
    slide(outside);
    slide(middle);
    release();
    // Coming back before lifting makes the press count again, and once only.
    EXPECT_EQ(releases, 1);
}

TEST_F(Controls, TheTapThatReleasesAButtonNeverFallsThrough) {
    int tapsBehind = 0;
    Shape::rect(stage(), place).onTap(owner(), [&] { ++tapsBehind; });
    const Button button = Button::create(stage(), {.box = place});

    // The button changes its own state while the tap is still being handled. The shape behind must
    // not get that tap, although it does get the next one.
    button.onRelease(owner(), [&] { button.setEnabled(false); });
    tap(middle);
    EXPECT_EQ(tapsBehind, 0);
    tap(middle);
    EXPECT_EQ(tapsBehind, 1) << "a disabled button lets taps pass";

    button.setEnabled(true);
    button.onRelease(owner(), [&] { button.remove(); });
    tap(middle);
    // The handle is empty once the button has removed itself, and the count behind stays at 1 from
    // the tap before.
    EXPECT_FALSE(button);
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(Controls, ALabelIsAlignedWithinItsButtonHoweverLongItGets) {
    const auto labelled = [&](Align align) {
        return Button::create(stage(), {.box = place, .label = "Play", .labelAlign = align});
    };
    // The button's left side is at 160 - 60 = 100, so the label keeps 10 units of space there, and
    // likewise on the right, at 220 - 10 = 210.
    EXPECT_NEAR(labelled(Align::Left).label().bounds().left, 110, 0.5);
    EXPECT_NEAR(labelled(Align::Right).label().bounds().right, 210, 0.5);

    const Button button = labelled(Align::Centre);
    // Far too long for the button at its normal size. It has to be made narrower than 120 and stay
    // centred while its text changes.
    button.setLabel("Spielstand unwiderruflich löschen");
    const Bounds label = button.label().bounds();
    EXPECT_NEAR(label.centre().x, middle.x, 0.5);
    EXPECT_NEAR(label.centre().y, middle.y, 0.5);
    EXPECT_LT(label.width(), place.w);
}

TEST_F(Controls, ACheckboxReportsOnlyThePlayersFlips) {
    const Checkbox checkbox = Checkbox::create(stage(), twoColours(), place);
    std::vector<bool> changes;
    checkbox.onChange(owner(), [&](bool on) { changes.push_back(on); });
    // A checkbox shows one half of its picture at a time: red, the left half, while off, and blue
    // while on.
    EXPECT_GT(colorAt(middle).r, 0.9);

    tap(checkbox);
    EXPECT_GT(colorAt(middle).b, 0.9);
    checkbox.setOn(false);
    tap(checkbox);
    tap(checkbox);
    // The first tap gives true. Setting it off from code reports nothing, so the next tap turns it
    // on again and gives a second true, then the last gives false.
    EXPECT_THAT(changes, ElementsAre(true, true, false));
}

TEST_F(Controls, ASpinnerTurnsUntilItIsRemoved) {
    // Counted before the spinner exists, so the check at the end shows that its removal also ends
    // the task that turns it.
    const auto idle = scheduler().pendingCount();
    const Spinner spinner = Spinner::create(stage(), middle, 100);
    // Lies 41 units above the centre, inside the 100 unit spinner, where a dot is bright at first
    // and dims as the turn goes on.
    const Point topDot{middle.x, middle.y - 41};
    const double before = colorAt(topDot).r;
    advance(400ms);
    EXPECT_LT(colorAt(topDot).r, before - 0.2);

    spinner.remove();
    EXPECT_EQ(scheduler().pendingCount(), idle);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    const TextField field = TextField::create(stage(), {.box = place, .placeholder = "Search"});
    std::vector<Editing> events;
    field.onEdit(owner(), [&](Editing event) {
        events.push_back(event);
        if (event == Editing::Submitted) display().releaseKeyboard();
    });
    // Nobody has the keyboard yet, so this key must be lost and the placeholder must stay.
    type("x");
    EXPECT_TRUE(shows("Search"));

    tap(field);
    // Erasing in an empty field changes nothing and reports nothing. The second erase must remove
    // all of "Я", which takes two bytes in UTF-8. The line end submits, the handler gives up the
    // keyboard, and the last "x" comes too late.
    for (const char* keys : {"\b", "é", "Я", "\b", "\n", "x"}) type(keys);
    EXPECT_EQ(field.text(), "é");
    EXPECT_FALSE(shows("Search"));
    using enum Editing;
    // Three changes come from typing two letters and erasing one. Ended follows Submitted because
    // the handler releases the keyboard.
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Submitted, Ended));
}

TEST_F(Controls, ATextFieldShowsTheEndOfALongTextAndGivesUpTheKeyboardWhenHidden) {
    const TextField field = TextField::create(stage(), {.box = place});
    tap(field);
    type("a name that is much wider than the field");
    // The text is wider than the field, so its right end is kept in view, where the next letter
    // will appear.
    EXPECT_NEAR(findText(field.text()).bounds().right, field.bounds().right, 6);

    field.setVisible(false);
    // Giving up the keyboard may take some time after the field is hidden, but not longer than
    // this.
    advance(1s);
    EXPECT_FALSE(display().keyboardTaken());
}

}  // namespace
}  // namespace engine
