/*
 * Sizes the bar by the screen's width and places the way back on its middle line. The arrow, its
 * tap zone and the label all end in the one `goBack` callback, which learns from its argument
 * whether the arrow or the word was pressed.
 */
#include "game/legacy/common/top_bar.hpp"

#include "engine/display/display.hpp"
#include "game/foundation/foundation.hpp"
#include "game/legacy/common/quiz_btn.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game::legacy {

double topBarHeight(const Display& display) {
    // Keeps the proportions of 320 to 45: a screen 640 wide gets a bar 90 high.
    return display.width() * 45 / 320;
}

Object createTopBar(const Display& display, const Group& parent) {
    const double height = topBarHeight(display);
    return Image::create(parent, "images/top_bar.png",
                         {display.centre().x, height / 2, display.width(), height});
}

void createBackControls(const Owner& owner, const Foundation& kit, const Group& parent,
                        std::function<void(BackControl)> goBack) {
    if (!kit.config.apple) return;
    const double width = kit.display.width();
    const double y = topBarHeight(kit.display) / 2;

    const QuizBtn arrow(kit.words, parent,
                        {.box = {0.05 * width, y, 13, 22},
                         .defaultFile = "images/arrow_back_normal.png",
                         .overFile = "images/arrow_back_hover.png"});
    // Holds its own copy of `goBack`, shared by the button and the zone. It must be made before
    // the label moves the original away.
    const auto byArrow = [goBack] { goBack(BackControl::Arrow); };
    arrow.btn().setName("btn_back");
    arrow.btn().onRelease(owner, byArrow);
    createTouchZone(owner, arrow.btn(), parent, {.xScale = 12, .yScale = 2}, byArrow);

    const Text label = Text::create(parent, {.text = kit.words.getText("back"),
                                             .x = 0.08 * width,
                                             .y = y + 2,
                                             .w = 0.24 * width,
                                             .h = 20,
                                             .font = kit.fd.getFont("h"),
                                             .fontSize = 12});
    // Makes x the left edge: on a screen 320 wide the word starts at 25.6, just past the arrow,
    // which ends at 22.5.
    label.setAnchor(0, 0.5);
    label.onTap(owner, [goBack = std::move(goBack)] { goBack(BackControl::Label); });
    kit.words.addFollower(label, "back");

    // The arrow takes its own presses; its zone only has what falls beside it.
    arrow.btn().toFront();
}

}  // namespace game::legacy
