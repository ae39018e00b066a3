#include "game/screens/game/draw_tuto_step.hpp"

#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr Size cardMargin{10, 4};
constexpr double cardCorner = 12;

}  // namespace

void drawTutoStep(const Toolkit& kit, int hint, const Group& parent) {
    kit.log("TUTO", fmt::format("Step: {}", hint));
    const LayoutFrame& arrow = gameFrame(kit, fmt::format("arrow_{}", hint));
    uiKit::createImage(arrow, parent).setScale(arrow.number("xScale", 1), 1);

    const LayoutFrame& frame = gameFrame(kit, fmt::format("text_{}", hint));
    const Text text = Text::create(parent, {.text = kit.words.getText(fmt::format("tuto_{}", hint)),
                                            .x = arrow.x + frame.number("x_decalage"),
                                            .y = arrow.y + frame.number("y_decalage"),
                                            .w = frame.w,
                                            .h = frame.h,
                                            .font = kit.fd.getFont("b"),
                                            .fontSize = frame.number("fontSize"),
                                            .align = frame.align()});
    text.setName(frame.name);
    text.setAnchor(frame.number("anchorX", 0.5), 0.5);

    // Keeps the labels that show through the dimmer from running into the hint.
    const Point centre = parent.toLocal(text.bounds().centre());
    Shape::rect(parent, {centre.x, centre.y, frame.w + 2 * cardMargin.w, frame.h + 2 * cardMargin.h},
                frame.color("card"), cardCorner);
    text.toFront();
}

}  // namespace game
