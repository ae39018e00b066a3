/*
 * Shows a panel whose picture is uncovered by a moving mask. `appearAnimated` starts a loop in
 * which `AnimationLoop` moves the mask and schedules its own next step. `disappear` stops that
 * loop, fades the panel and emits `closed` once the fade time is over.
 */
#include "game/legacy/common/loader_popup.hpp"

#include "engine/display/display.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis maskTime = 350ms;
constexpr Millis loopPeriod = 25ms;
constexpr double percentPerStep = 0.3;

}  // namespace

LoaderPopup::LoaderPopup(const Toolkit& kit) : SlotPopup(kit.display, kit.currentPopUp, "loadingPopup") {
    const LayoutFrame& frame = kit.layout.getFrame("bg_loader", "scripts.ui.loader_popup");
    const Point centre = kit.display.centre();
    const Box box{centre.x, centre.y, frame.w, frame.h};
    const LayoutFrame& card = kit.layout.getFrame("card", "scripts.ui.loader_popup");
    Image::create(panel(), "images/earlier_loader_panel.png", card.box());
    Image::create(panel(), "images/bg_loader2.png", box);
    fill_ = Image::create(panel(), "images/filling_loader2.png", box);
    fill_.setMask("images/Masque_Loader.png");
    fill_.setMaskOffset({0, frame.w / 2});

    const Text text = Text::create(panel(), {.text = kit.words.getText("loading"),
                                             .x = centre.x,
                                             .y = 0.6 * kit.display.height(),
                                             .font = kit.fd.getFont("b"),
                                             .fontSize = 20,
                                             .maxWidth = card.number("maxWidth")});
    kit.words.addFollower(text, "loading");
}

void LoaderPopup::appear() {
    // Otherwise a `closed` still due from an earlier `disappear` would be emitted while the panel
    // is up again.
    closing_.cancel();
    fadeIn();
}

void LoaderPopup::appearAnimated(Millis delay) {
    appear();
    loop_.cancel();
    loop_ = after(delay, [this] { AnimationLoop(); });
}

void LoaderPopup::disappear() {
    loop_.cancel();
    fadeOut();
    // A second call during the fade keeps the first timer, so `closed` is emitted once.
    if (!closing_.pending()) closing_ = after(fadeTime, [this] { closed.emit(); });
}

void LoaderPopup::setMaskPos(double height) const {
    // For a picture 100 high, height 0 puts the mask at 50 and height 100 at -50.
    animate(fill_, {.maskY = fillHeight() / 2 - height}, maskTime);
}

double LoaderPopup::fillHeight() const {
    return fill_.height();
}

void LoaderPopup::AnimationLoop(double percent) {
    setMaskPos(percent / 100 * fillHeight());
    // A call from outside thus replaces the running loop and does not add a second one.
    loop_.cancel();
    loop_ =
        after(loopPeriod, [this, percent] { AnimationLoop(percent >= 100 ? 0 : percent + percentPerStep); });
}

}  // namespace game::legacy
