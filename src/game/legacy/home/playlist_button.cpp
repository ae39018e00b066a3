/*
 * Draws the button's picture once and rebuilds the label over it for each state. The three show
 * methods empty label_ before writing, so a state can follow any other without leaving old text
 * behind.
 */
#include "game/legacy/home/playlist_button.hpp"

#include <utility>

#include "engine/display/image.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game::legacy {
namespace {

constexpr double labelSize = 16;
constexpr double resetLabelSize = 13;

}  // namespace

PlaylistButton::PlaylistButton(const Toolkit& kit, const Group& parent)
    : kit_(kit),
      button_(Button::create(parent, {.box = homeFrame(kit, "btn_buy_cat").box(),
                                      .defaultFile = "images/popup_playlist/btn_buyplaylist_green.png",
                                      .overFile = "images/popup_playlist/btn_buyplaylist_green_hover.png"})),
      label_(Group::create(parent)) {
    button_.setName("btn_buy_cat");
}

void PlaylistButton::showPrice(const std::string& price) const {
    label_.removeChildren();
    // The bracket opened here is closed by a separate text, because the coin picture goes between
    // the price and the closing bracket.
    const Text text = write(kit_.words.getText("get_cat") + " (" + price,
                            homeFrame(kit_, "text_buy_cat").position(), labelSize);

    Box coin = homeFrame(kit_, "coins_buy_cat").box();
    // A text's x is its centre, so half the width leads to its right edge. With x 160, width 80
    // and a frame offset of 6, the coin lands at 206, and moves right as the price gets longer.
    coin.x += text.x() + text.width() / 2;
    Image::create(label_, "images/Inapp/illu_buy350coins.png", coin);
    write(")", homeFrame(kit_, "text_buy_cat2").position() + Point{coin.x, 0}, labelSize);
}

void PlaylistButton::showPlay() const {
    showWord("menu_play", labelSize);
}

void PlaylistButton::showReset() const {
    showWord("reset_level", resetLabelSize);
}

// A lone word is centred on x_center, since it has no coin beside it to make room for.
void PlaylistButton::showWord(const char* key, double size) const {
    const LayoutFrame& frame = homeFrame(kit_, "text_buy_cat");
    label_.removeChildren();
    write(kit_.words.getText(key), {frame.number("x_center"), frame.y}, size);
}

Text PlaylistButton::write(std::string text, Point at, double size) const {
    return Text::create(label_, {.text = std::move(text),
                                 .x = at.x,
                                 .y = at.y,
                                 .font = kit_.fd.getFont("h"),
                                 .fontSize = size,
                                 .maxWidth = homeFrame(kit_, "text_buy_cat").number("maxWidth")});
}

}  // namespace game::legacy
