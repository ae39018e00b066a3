/*
 * Creates two captioned buttons, places them by platform and keeps each label and icon centred as
 * one block. The constructor makes the parts without text and then calls translate, which writes
 * the labels, fits the skip label's size and centres both captions. A change of language needs
 * translate again, since the widths change with the words.
 */
#include "game/legacy/game/song_buttons.hpp"

#include "engine/display/display.hpp"
#include "game/legacy/common/top_bar.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/custom_text.hpp"

namespace game::legacy {
namespace {

constexpr int largestLabel = 12;
constexpr int smallestLabel = 5;
constexpr double durationLabelSize = 11;
constexpr double captionMargin = 3;

/// `width` is a share of the screen's, and so is `x`.
Box buttonBox(const Display& display, double x, double y, double width) {
    // The height follows from the width at 25 to 70: on a display 320 wide, a share of 0.25 gives
    // 80 by about 28.6. Unlike x, y is used as it comes.
    const double w = width * display.width();
    return {x * display.width(), y, w, w * 25 / 70};
}

// With the apple setting the two buttons share a row at 0.74 of the height. Otherwise this one
// sits in the top bar, and the duration button is alone in the middle.
Box nextBox(const Toolkit& kit) {
    if (kit.config.apple) return buttonBox(kit.display, 0.65, 0.74 * kit.display.height(), 0.25);
    return buttonBox(kit.display, 0.87, topBarHeight(kit.display) / 2, 0.22);
}

Box durationBox(const Toolkit& kit) {
    if (kit.config.apple) return buttonBox(kit.display, 0.35, 0.74 * kit.display.height(), 0.25);
    return buttonBox(kit.display, 0.5, 0.76 * kit.display.height(), 0.25);
}

}  // namespace

// create reads kit_, so kit_ must stay declared ahead of next_ and duration_: members are
// initialised in the order of declaration.
SongButtons::SongButtons(const Toolkit& kit, const Group& view)
    : kit_(kit),
      next_(create(view, nextBox(kit), kit.config.apple ? "btn_next_red" : "btn_next_orange",
                   "images/icn_next.png", "label_next")),
      duration_(create(view, durationBox(kit), "btn_next_green",
                       "images/popup_joker/icn_longer_popup_joker.png", "label_duration")) {
    next_.button.setName("nextLevelBtn");
    duration_.button.setName("durationBtn");
    translate();
}

void SongButtons::translate() const {
    const std::string skip = kit_.words.getText("btn_next");
    // What is left for the text once the icon, the gap and both margins are taken off: a button 70
    // wide with an icon of 10 and a gap of 3 leaves 51.
    const double room = next_.button.width() - next_.icon.width() - next_.gap - 2 * captionMargin;
    next_.label.setText(skip);
    next_.label.setFontSize(
        customText::fontSize(kit_.display, skip, kit_.fd.getFont("b"), room, largestLabel, smallestLabel));
    duration_.label.setText(kit_.words.getText("30s"));
    // Centring reads the labels' widths, so it comes after the texts and the font size are set.
    centreCaption(next_);
    centreCaption(duration_);
}

SongButtons::Captioned SongButtons::create(const Group& view, Box box, const std::string& face,
                                           const char* icon, const char* frame) const {
    const Button button = Button::create(
        view,
        {.box = box, .defaultFile = "images/" + face + ".png", .overFile = "images/" + face + "_hover.png"});
    const double y = box.h / 2 - 2;
    // Both icons take half the height of the skip button, whichever button is being made, so they
    // match in size.
    const double iconSize = nextBox(kit_).h / 2;
    const Text label =
        Text::create(button, {.y = y, .font = kit_.fd.getFont("b"), .fontSize = durationLabelSize});
    label.setName(frame);
    return {button, label, Image::create(button, icon, {0, y, iconSize, iconSize}),
            gameFrame(kit_, frame).number("ecart_arrow")};
}

void SongButtons::centreCaption(const Captioned& captioned) {
    const auto& [button, label, icon, gap] = captioned;
    // Children are placed from the button's left edge. With a button of 80, a label of 30, a gap
    // of 4 and an icon of 10, the block starts at 18, the label's centre is at 33 and the icon's
    // at 57.
    const double left = (button.width() - label.width() - gap - icon.width()) / 2;
    label.setX(left + label.width() / 2);
    icon.setX(left + label.width() + gap + icon.width() / 2);
}

}  // namespace game::legacy
