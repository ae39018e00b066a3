/*
 * Builds the fixed pictures of the game screen once, in the constructor, and leaves the texts
 * blank. showLevel then fills those texts from the saved profile, so it has to be called again
 * whenever the current question changes. Positions come partly from the named layout frames and
 * partly from shares of the display's size.
 */
#include "game/legacy/game/scenery.hpp"

#include <array>

#include "engine/display/display.hpp"
#include "game/foundation/display_config.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/common/top_bar.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game::legacy {
namespace {

// The frame name serves twice: it finds the layout box and becomes the name of the display object.
struct Decoration {
    const char* frame;
    const char* image;
};

constexpr std::array<Decoration, 5> decorations{{
    {"left_cd", "images/disc1.png"},
    {"left_headphones", "images/headphones.png"},
    {"right_cd1", "images/disc2.png"},
    {"right_cd2", "images/disc3.png"},
    {"right_mic", "images/mic.png"},
}};

constexpr Size logoSize{158, 36};

}  // namespace

Scenery::Scenery(const Toolkit& kit, const Group& view, const Object& tonearm)
    : kit_(kit), gameBg_(Image::create(view, "images/home_categories/bg.png", contentBox(kit.display))) {
    const Object bar = createTopBar(kit.display, view);
    Image::create(view, "images/logo.png", {bar.x(), bar.y(), logoSize.w, logoSize.h});

    // What juts out at the sides would cross the next screen as this one slides away.
    const Group edges = Group::createSized(view, contentBox(kit.display));
    edges.setClipped(true);
    for (const auto& [frame, image] : decorations) {
        Image::create(edges, image, gameFrame(kit, frame).box()).setName(frame);
    }
    tonearm.toFront();

    createAnswerType(view);
    if (kit.config.debug)
        debugAnswer_ = Text::create(view, {.x = 160, .y = 60, .fontSize = 18, .color = black});
}

// The type becomes part of the text key, so "song" reads "type_song". A type other than the two
// listed blanks the line instead of looking up a key.
void Scenery::showLevel() const {
    const std::string& type = kit_.firstLaunch.currentT;
    artistTxt_.setText(type == "song" || type == "artist" ? kit_.words.getText("type_" + type) : "");
    debugAnswer_.setText(upperCase(kit_.firstLaunch.currentQ));
}

void Scenery::createAnswerType(const Group& view) {
    const bool ipad = isIpad(kit_.device);
    const double width = 0.3 * kit_.display.width() * (ipad ? 0.9 : 1);
    const double height = 0.26 * width;
    // Adding half the height turns the share of the screen into the panel's top edge. On a 320 by
    // 480 phone the panel is 96 wide and 24.96 high, its top is at 232.8 and its centre at 245.28.
    const Point centre{kit_.display.centre().x, (ipad ? 0.475 : 0.485) * kit_.display.height() + height / 2};
    Image::create(view, "images/bg_artist.png", {centre.x, centre.y, width, height});
    // The text may use the panel's width less half its height, which leaves a quarter of the
    // height free at each end.
    artistTxt_ = Text::create(view, {.x = centre.x,
                                     .y = centre.y,
                                     .font = kit_.fd.getFont("h"),
                                     .fontSize = 14,
                                     .color = black,
                                     .maxWidth = width - height / 2});
    artistTxt_.setName("artistTxt");
}

}  // namespace game::legacy
