/*
 * Sheets queue up above the app, and the tests check who gets a tap, what the answer is and how
 * the buttons and texts are laid out. The fixture hands contents to the machine's sheet queue and
 * gathers the answers in the order in which they come. One test goes through the platform's alerts
 * instead, which end up as the same kind of sheet.
 */
#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/display/shape.hpp"
#include "support/device_test.hpp"

namespace {

using testing::ElementsAre;

class Sheets : public support::DeviceTest {
protected:
    void show(desktop::SheetContent content) {
        // The answer is the index of the pressed button in the given list, or nullopt when the
        // back key closed the sheet.
        machine().sheets().show(owner(), std::move(content),
                                [this](std::optional<int> button) { answers_.push_back(button); });
    }

    std::vector<std::optional<int>> answers_;
};

TEST_F(Sheets, TakeTurnsAndKeepEveryTapFromTheApp) {
    int appTaps = 0;
    // The tap at {5, 5} reaches this shape once no sheet is up, as the end of the test proves. The
    // same tap before that must leave the counter at 0.
    engine::Shape::rect(stage(), {160, 285, 320, 570}).onTap(owner(), [&] { ++appTaps; });
    show({.title = "First", .buttons = {"No", "Yes"}});
    show({.title = "Second", .buttons = {"Fine"}});
    EXPECT_FALSE(shows("Second"));

    tap(engine::Point{5, 5});
    // The first sheet does not set backKeyCloses, so this key gives no answer and the list below
    // starts with the button.
    pressBack();
    tapText("Yes");
    tapText("Fine");
    // "Yes" is index 1 of the first sheet and "Fine" is index 0 of the second.
    EXPECT_THAT(answers_, ElementsAre(1, 0));
    EXPECT_EQ(appTaps, 0);

    tap(engine::Point{5, 5});
    EXPECT_EQ(appTaps, 1);
}

TEST_F(Sheets, AFingerThatSlidesOffAButtonDoesNotPressIt) {
    show({.title = "Sure?", .buttons = {"Yes"}, .backKeyCloses = true});
    // The finger goes down on the button and comes up outside it, which must not count as a press.
    drag(findText("Yes").bounds().centre(), {5, 5});
    EXPECT_TRUE(answers_.empty());

    pressBack();
    EXPECT_THAT(answers_, ElementsAre(std::nullopt));
}

TEST_F(Sheets, StackedButtonsPutTheWayBackLast) {
    const auto rowOf = [this](const char* label) { return findText(label).bounds().top; };
    std::vector<int> pressed;
    // The long label forces the buttons into a stack. The cancel button then moves from the first
    // place to the bottom, but pressing it still reports 0, its place in the list.
    platform().dialogs.showAlert(owner(),
                                 {.title = "Start over?",
                                  .buttons = {"Cancel", "Start over from the very first level", "Later"},
                                  .cancelButton = 0,
                                  .destructiveButton = 1},
                                 [&](int button) { pressed.push_back(button); });
    nextFrame();
    EXPECT_LT(rowOf("Start over from the very first level"), rowOf("Later"));
    EXPECT_LT(rowOf("Later"), rowOf("Cancel"));
    tapText("Cancel");
    EXPECT_THAT(pressed, ElementsAre(0));

    show({.title = "Start over?",
          .buttons = {"Cancel", "Start over"},
          .destructiveButton = 1,
          .cancelButton = 0});
    EXPECT_EQ(rowOf("Start over"), rowOf("Cancel")) << "side by side";
    EXPECT_LT(findText("Cancel").bounds().left, findText("Start over").bounds().left);
    tapText("Cancel");
    EXPECT_THAT(answers_, ElementsAre(0));
}

TEST_F(Sheets, LongTextsAndThreeButtonsFitTheSmallestScreen) {
    setup().content = {320, 480};
    // The run of 120 letters offers no place to break a line, so it has to be split inside the
    // word to stay within the card.
    std::string message = "https://example.com/" + std::string(120, 'w');
    for (int i = 0; i < 12; ++i) message += " A rather long sentence that goes on and on.";
    show({.tag = "SAMPLE",
          .title =
              "A title that is far too long for one line, or even for two, or for three lines of the card",
          .message = message,
          .buttons = {"Remind me of this at some much later time, please", "Yes", "No"}});

    double bottomOfPrevious = 0;
    for (const auto& text :
         {std::string("SAMPLE"), machine().sheets().current()->title, message,
          machine().sheets().current()->buttons[0], std::string("Yes"), std::string("No")}) {
        const auto bounds = findText(text).bounds();
        // Each text must begin at or below the end of the one before, so none overlap and the
        // order is kept. The limits 24 and 296 leave 24 units free on both sides of the 320 wide
        // screen.
        EXPECT_GE(bounds.top, bottomOfPrevious) << text;
        EXPECT_GE(bounds.left, 24) << text;
        EXPECT_LE(bounds.right, 296) << text;
        bottomOfPrevious = bounds.bottom;
    }
    EXPECT_LE(bottomOfPrevious, 460);
}

}  // namespace
