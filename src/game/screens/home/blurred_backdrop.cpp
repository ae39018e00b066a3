/*
 * Takes a blurred picture of the home screen below the top bar and sets it up as a backdrop that
 * swallows input, so touches do not reach what lies behind it.
 */
#include "game/screens/home/blurred_backdrop.hpp"

#include "game/toolkit/home_frames.hpp"

namespace game {
namespace {

constexpr double blurSigma = 140;

}  // namespace

Image createBlurredBackdrop(const Toolkit& kit, const Group& parent, double blurSize) {
    const LayoutFrame& screen = homeFrame(kit, "background");
    const Bounds area{0, homeFrame(kit, "topbar").h, screen.w, screen.h};
    Image backdrop = kit.display.capture(parent, area, {blurSize, blurSigma});
    backdrop.setName("backdrop");
    backdrop.setAnchor(0.5, 0);
    backdrop.moveTo(homeFrame(kit, "cover_popup_pos").position());
    backdrop.swallowInput();
    return backdrop;
}

}  // namespace game
