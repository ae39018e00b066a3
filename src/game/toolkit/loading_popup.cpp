#include "game/toolkit/loading_popup.hpp"

#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* frames = "loading_popup";
constexpr Millis fadeTime = 200ms;
constexpr Millis fillTime = 2000ms;
constexpr Millis fillPeriod = 2100ms;

}  // namespace

LoadingPopup::LoadingPopup(const Toolkit& kit)
    : Owner(kit.scheduler),
      kit_(kit),
      group_(Group::create(kit.display.stage())),
      sceneFiller_(kit, kit.layout.getFrameGroup(frames), group_) {
    group_.setName(frames);
    group_.setAlpha(0);
    sceneFiller_.createElements();
    sceneFiller_.element("dark_bg").swallowInput();
    fill();
    every(fillPeriod, [this] { fill(); });
}

LoadingPopup::~LoadingPopup() {
    group_.remove();
}

void LoadingPopup::show() {
    if (std::exchange(active_, true)) return;
    longLoadingTimer_.cancel();
    longLoadingTimer_ = after(kit_.config.longLoadingTimer, [this] { showLongLoading(); });
    animate(group_, {.alpha = 1}, fadeTime);
    group_.toFront();
}

void LoadingPopup::hide() {
    if (!std::exchange(active_, false)) return;
    longLoading_.remove();
    animate(group_, {.alpha = 0}, fadeTime);
}

void LoadingPopup::fill() {
    const Object filling = sceneFiller_.element("loader_filling");
    filling.setMaskOffset({filling.maskOffset().x, filling.height()});
    animate(filling, {.maskY = -3 * filling.height()}, fillTime);
}

void LoadingPopup::showLongLoading() {
    kit_.log("LOADING", "Long loading");
    if (!active_) return;
    kit_.log("LOADING", "Launch transition");
    const LayoutFrame& frame = kit_.layout.findFrame("loading_long", frames);
    longLoading_ = Text::create(group_, {.text = kit_.words.getText("loading_long"),
                                         .x = frame.x,
                                         .y = frame.y,
                                         .w = frame.w,
                                         .fontSize = frame.number("fontSize"),
                                         .align = Align::Centre});
    longLoading_.setAlpha(0.1);
    animate(longLoading_, {.alpha = 1}, fadeTime);
}

}  // namespace game
