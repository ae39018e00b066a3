// The tours' rules that a tutorial's hint leaves in sight, dimmed or lifted, what its step teaches, and that
// a popup's card leaves no slot of the answer peeking out at its edge.
#include <gmock/gmock.h>

#include "engine/display/image.hpp"
#include "engine/display/shape.hpp"
#include "support/device_test.hpp"
#include "support/in_sight.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color plum{0.43, 0.29, 0.66};

/// A line of three slots and a button under them, dimmed by a hint that lies over the screen's foot.
class InSight : public support::DeviceTest {
protected:
    InSight() {
        const Point centre = display().centre();
        Shape::rect(stage(), {centre.x, centre.y, display().width(), display().height()}, {0.96, 0.93, 0.86});
        for (const double x : {100, 160, 220}) {
            taught_.push_back(Image::create(stage(), "images/rack_normal.png", {x, 200, 40, 40}));
            taught_.back().setName("slot");
        }
        taught_.push_back(Image::create(stage(), "images/btn_reveal_orange.png", {160, 300, 40, 44}));
        taught_.back().setName("joker");

        const Group hint = Group::create(stage());
        Shape::rect(hint, {centre.x, centre.y, display().width(), display().height()}, black).setAlpha(0.8);
        card_ = Shape::rect(hint, {160, 420, 260, 56}, plum, 12);
        card_.setName("hint_card");
        text_ = Text::create(hint, {.text = "Tap it", .x = 160, .y = 420, .w = 236, .h = 48});
        arrow_ = Image::create(hint, "images/Tuto/arrow_up.png", {160, 360, 28, 44});
        // Lifted over the dimmer, as a step lifts what it asks for.
        taught_.back().toFront();
    }

    std::vector<std::string> faults() { return support::hidingFaults(*this, text_, taught_); }
    std::vector<Object> slots() const { return {taught_.begin(), taught_.end() - 1}; }

    std::vector<Object> taught_;
    Shape card_;
    Text text_;
    Image arrow_;
};

TEST_F(InSight, FindWhatTheCardArrowOrTextLiesOverButNotWhatTheDimmerDims) {
    EXPECT_THAT(faults(), IsEmpty());

    // Whole or in part, a slot under the card is hidden.
    card_.setY(230);
    text_.setY(500);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Tap it\" hides"), HasSubstr("\"Tap it\" hides"),
                                      HasSubstr("\"Tap it\" hides")));
    card_.setY(200);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("100% of \"slot\""), HasSubstr("100% of \"slot\""),
                                      HasSubstr("100% of \"slot\"")));

    card_.setY(420);
    arrow_.setY(200);
    arrow_.setX(220);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("of \"slot\" at (220, 200)")));

    // What the step lifts over the hint stays in sight.
    arrow_.setY(300);
    arrow_.setX(160);
    text_.setY(300);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(InSight, FindWhatShowsNothingToBeginWith) {
    taught_.front().setAlpha(0);
    taught_.back().setVisible(false);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"slot\" at (100, 200) shows nothing"),
                                      HasSubstr("\"joker\" at (160, 300) shows nothing")));
}

TEST_F(InSight, FindASlotThatAPopupsCardCutsUnlessItHidesItWhole) {
    const Image card = Image::create(stage(), "images/popup_joker/bg_popup_joker.png", {160, 60, 261, 187});
    card.setName("card");
    EXPECT_THAT(support::cuttingFaults(*this, card, slots()), IsEmpty());

    card.setY(106);
    EXPECT_THAT(support::cuttingFaults(*this, card, slots()),
                ElementsAre(HasSubstr("of \"slot\" at (100, 200), and the rest peeks out"),
                            HasSubstr("of \"slot\" at (160, 200)"), HasSubstr("of \"slot\" at (220, 200)")));

    card.setY(200);
    EXPECT_THAT(support::cuttingFaults(*this, card, slots()), IsEmpty());
}

}  // namespace
}  // namespace engine
