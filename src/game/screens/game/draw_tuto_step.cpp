/*
 * Draws one tutorial hint from layout frames and a text that share its number: hint 3 uses
 * arrow_3, text_3 and tuto_3. The card goes in first and is given the arrow's position.
 */
#include "game/screens/game/draw_tuto_step.hpp"

#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/hint_card.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {

void drawTutoStep(const Toolkit& kit, int hint, const Group& parent) {
    kit.log("TUTO", fmt::format("Step: {}", hint));
    const LayoutFrame& arrow = gameFrame(kit, fmt::format("arrow_{}", hint));
    const LayoutFrame& frame = gameFrame(kit, fmt::format("text_{}", hint));
    drawHintCard(kit, parent, fmt::format("tuto_{}", hint), frame, arrow.position(),
                 frame.number("fontSize"));
    // Over the card, which may carry it.
    uiKit::createImage(arrow, parent).setScale(arrow.number("xScale", 1), 1);
}

}  // namespace game
