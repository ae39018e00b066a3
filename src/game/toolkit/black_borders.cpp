/*
 * Frames the stage with four black bands lying just outside its edges, held in one group that is
 * replaced on each call.
 */
#include "game/toolkit/black_borders.hpp"

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"

namespace game {

void BlackBorders::operator()() {
    constexpr double band = 50;
    const double w = display_.width();
    const double h = display_.height();

    // Without this, each call would leave another set of bands on the stage.
    bands_.remove();
    bands_ = Group::create(display_.stage());
    bands_.setName("black_borders");
    // Boxes are given by their top left corner. For a width of 320, the top band runs from -50 to
    // 370 and so covers the corners too.
    for (const Box box : {Box{-band, -band, w + 2 * band, band}, Box{-band, -band, band, h + 2 * band},
                          Box{w, -band, band, h + 2 * band}, Box{-band, h, w + 2 * band, band}}) {
        Shape::rect(bands_, box, black).setAnchor(0, 0);
    }
}

}  // namespace game
