/*
 * Places a hint's text relative to an arrow and draws a rounded card behind it, with everything
 * but the margins and the corner radius taken from the frame or the caller.
 */
#include "game/toolkit/hint_card.hpp"

#include "engine/display/shape.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr Size margin{12, 4};
constexpr double corner = 12;

}  // namespace

void drawHintCard(const Toolkit& kit, const Group& parent, std::string_view textKey, const LayoutFrame& frame,
                  Point arrow, double fontSize) {
    // The shapes are placed by their centre, so the anchor is turned into a shift. With the arrow
    // at 160, an offset of 10 and a width of 100, `anchorX` 0 gives 220, 0.5 gives 170 and 1 gives
    // 120.
    const double x = arrow.x + frame.number("x_decalage") + (0.5 - frame.number("anchorX", 0.5)) * frame.w;
    const double y = arrow.y + frame.number("y_decalage");

    // Keeps the labels that show through the dimmer from running into the hint.
    const double right = frame.number("cardReachRight", 0);
    // Reaching further on one side also moves the centre by half as much, so the opposite edge
    // stays put: 20 to the right widens the card by 20 and shifts it by 10.
    const double left = frame.number("cardReachLeft", 0);
    Shape::rect(parent,
                {x + (right - left) / 2, y, frame.w + 2 * margin.w + left + right, frame.h + 2 * margin.h},
                frame.color("card"), corner)
        .setName("hint_card");
    Text::create(parent, {.text = kit.words.getText(textKey),
                          .x = x,
                          .y = y,
                          .w = frame.w,
                          .h = frame.h,
                          .font = kit.fd.getFont("b"),
                          .fontSize = fontSize,
                          .align = frame.align()})
        .setName(frame.name);
}

}  // namespace game
