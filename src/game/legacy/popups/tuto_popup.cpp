/*
 * Runs one tutorial overlay through its life in the popup slot. Construction lays out the arrow
 * and the text once; appear() takes the slot, darkens the screen and lifts the targets; hide()
 * gives the slot back and fades everything out. disappear() is the way out for closings from
 * elsewhere, and it also tells the owner through the callback. Both ways of closing do nothing
 * while the overlay is not open, so the owner may hide all its overlays without asking which one
 * is up.
 */
#include "game/legacy/popups/tuto_popup.hpp"

#include "game/foundation/display_config.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/hint_card.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game::legacy {
namespace {

/// The current tutorial numbers its steps differently, so the two cannot share their frames.
constexpr const char* frames = "scripts.ui.tuto_popup";

/// Of the screen's width.
constexpr double fakeVinylShare = 0.461;
constexpr double ipadScale = 0.9;

}  // namespace

TutoPopup::TutoPopup(const Toolkit& kit, const Group& view, Look look, Callback dismissed)
    : SlotPopup(kit.display, kit.currentPopUp, fmt::format("tuto{}", look.number)),
      kit_(kit),
      look_(look),
      dismissed_(std::move(dismissed)),
      hint_(Group::create(panel())) {
    view.insert(group());
    darkEffect().setTouchable(false);

    const LayoutFrame& arrow = kit.layout.getFrame(fmt::format("arrow_{}", look.number), frames);
    const LayoutFrame& text = kit.layout.getFrame(fmt::format("text_{}", look.number), frames);
    drawHintCard(kit, hint_, look.textKey, text, arrow.position(), text.number("font_size"));
    uiKit::createImage(arrow, hint_).setScale(arrow.number("xScale", 1), arrow.number("yScale", 1));
}

void TutoPopup::addFakeVinyl(const Callback& pressed) const {
    const Point centre = gameFrame(kit_, "vinyl_group").position();
    // On a display 1000 wide the record is 461 across, and on an iPad 1000 * 0.461 * 0.9 = 414.9.
    const double size = fakeVinylShare * kit_.display.width() * (isIpad(kit_.device) ? ipadScale : 1);
    Image::create(panel(), "images/vinyl_bg_2.png", {centre.x, centre.y, size, size});

    const auto addButton = [&](const char* frameName, const char* image, Point offset) {
        const LayoutFrame& frame = gameFrame(kit_, frameName);
        const Point at = centre + offset;
        const Button button = Button::create(
            panel(), {.box = {at.x, at.y, frame.w, frame.h}, .defaultFile = image, .overFile = image});
        button.setName(fmt::format("fake_{}", frameName));
        button.onRelease(*this, pressed);
    };
    addButton("vinyl_middle", "images/vinyl_middle.png", fakeMiddleOffset);
    addButton("play_btn", "images/play.png", {1, 0});
}

void TutoPopup::appear(Point origin, const std::vector<Object>& targets) {
    takeSlot();
    if (look_.dimsAtOnce) setDimmer(dimmerAlpha);
    group().setTouchable(true);
    hint_.moveTo(origin);
    animate(panel(), {.alpha = 1}, look_.fadeInTime);
    // Each target goes to the front in turn, so the last of the list ends on top.
    for (const Object& target : targets) target.toFront();
}

void TutoPopup::hide() {
    if (!isOpen()) return;
    leaveSlot(0ms);
    slot().release(*this);
    setDimmer(darkEffect().alpha());  // Halts the usual fade.
    // With darkAfter at 100 ms and a fade time of 0, the screen stays dark for 100 ms and then
    // clears at once.
    animate(darkEffect(), {.alpha = 0}, {.time = look_.dimmerFadeOutTime, .delay = look_.darkAfter});
    group().setTouchable(false);
    group().toFront();  // Over what it had lifted.
    animate(panel(), {.alpha = 0}, look_.fadeOutTime);
}

void TutoPopup::disappear() {
    if (!isOpen()) return;
    hide();
    dismissed_();
}

}  // namespace game::legacy
