#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "engine/display/shape.hpp"
#include "support/device_test.hpp"

namespace {

using testing::ElementsAre;

class Sheets : public support::DeviceTest {
protected:
    void show(desktop::SheetContent content) {
        machine().sheets().show(owner(), std::move(content),
                                [this](std::optional<int> button) { answers_.push_back(button); });
    }

    std::vector<std::optional<int>> answers_;
};

TEST_F(Sheets, TakeTurnsAndKeepEveryTapFromTheApp) {
    int appTaps = 0;
    engine::Shape::rect(stage(), {160, 285, 320, 570}).onTap(owner(), [&] { ++appTaps; });
    show({.title = "First", .buttons = {"No", "Yes"}});
    show({.title = "Second", .buttons = {"Fine"}});
    EXPECT_FALSE(shows("Second"));

    tap(engine::Point{5, 5});
    pressBack();
    tapText("Yes");
    tapText("Fine");
    EXPECT_THAT(answers_, ElementsAre(1, 0));
    EXPECT_EQ(appTaps, 0);

    tap(engine::Point{5, 5});
    EXPECT_EQ(appTaps, 1);
}

TEST_F(Sheets, AFingerThatSlidesOffAButtonDoesNotPressIt) {
    show({.title = "Sure?", .buttons = {"Yes"}, .backKeyCloses = true});
    drag(findText("Yes").bounds().centre(), {5, 5});
    EXPECT_TRUE(answers_.empty());

    pressBack();
    EXPECT_THAT(answers_, ElementsAre(std::nullopt));
}

TEST_F(Sheets, LongTextsAndThreeButtonsFitTheSmallestScreen) {
    setup().content = {320, 480};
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
        EXPECT_GE(bounds.top, bottomOfPrevious) << text;
        EXPECT_GE(bounds.left, 24) << text;
        EXPECT_LE(bounds.right, 296) << text;
        bottomOfPrevious = bounds.bottom;
    }
    EXPECT_LE(bottomOfPrevious, 460);
}

}  // namespace
