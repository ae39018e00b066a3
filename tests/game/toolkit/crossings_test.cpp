// The tours' rule that no text runs across a control it is no part of, and that nothing above a text cuts it.
#include <gmock/gmock.h>

#include "engine/display/image.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/button.hpp"
#include "support/device_test.hpp"
#include "support/legibility.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color plum{0.43, 0.29, 0.66};

class Crossings : public support::DeviceTest {
protected:
    Crossings() { Shape::rect(stage(), wholeScreen(), {0.96, 0.93, 0.86}); }

    Box wholeScreen() {
        const Point centre = display().centre();
        return {centre.x, centre.y, display().width(), display().height()};
    }

    /// Its label reads "Press".
    Button button(Point at) {
        const Button made = Button::create(
            stage(),
            {.box = {at.x, at.y, 120, 40}, .defaultFile = "images/btn_next_green.png", .label = "Press"});
        made.onRelease(owner(), [] {});
        return made;
    }

    void dimmer() { Shape::rect(stage(), wholeScreen(), black).setAlpha(0.8); }

    std::vector<std::string> faults() { return support::crossingFaults(*this); }
};

TEST_F(Crossings, FindATextThatRunsOverAButtonUnlessItsOwnCardLiesBetween) {
    button({160, 100});
    const auto words = [this] {
        Text::create(stage(), {.text = "Some words", .x = 160, .y = 124, .color = black});
    };
    words();
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Some words\" runs across")));

    stage().removeChildren();
    button({160, 100});
    Shape::rect(stage(), {160, 124, 200, 30}, plum, 8);
    words();
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Crossings, FindALabelThatACardCutsUnlessAPopupSetsTheScreenAside) {
    const auto card = [this] { Shape::rect(stage(), {200, 100, 80, 80}, plum); };
    button({160, 100});
    card();
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Press\" is cut by")));

    // A backdrop sets aside what it dims.
    stage().removeChildren();
    button({160, 100});
    dimmer();
    card();
    EXPECT_THAT(faults(), IsEmpty());

    // Unless it only dims the screen around a control that stays in play, as a hint for a new player does.
    button({160, 400});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Press\" is cut by")));
}

TEST_F(Crossings, FindADrawingOnlyWhereItDrawsOverTheText) {
    button({160, 100});
    Image::create(stage(), "images/Inapp/btn_buycoins_red_stroke.png", {160, 100, 150, 56});
    EXPECT_THAT(faults(), IsEmpty());

    Image::create(stage(), "images/Tuto/fleche_droite.png", {160, 100, 44, 28});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Press\" is cut by")));
}

TEST_F(Crossings, FindASlotOfARowThatAHintsCardCutsUnlessItHidesItWhole) {
    std::vector<Image> slots;
    for (const double x : {100, 160, 220}) {
        slots.push_back(Image::create(stage(), "images/rack_normal.png", {x, 200, 40, 40}));
        slots.back().setName("slot");
    }
    dimmer();
    button({160, 400});
    const Shape card = Shape::rect(stage(), {160, 230, 200, 60}, plum, 8);
    const auto cut = HasSubstr("\"slot\" is cut by");
    EXPECT_THAT(faults(), ElementsAre(cut, cut, cut));

    card.setY(200);
    EXPECT_THAT(faults(), IsEmpty());

    // Two alike make no row.
    card.setY(230);
    slots.front().setSize({40, 30});
    EXPECT_THAT(faults(), IsEmpty());
}

}  // namespace
}  // namespace engine
