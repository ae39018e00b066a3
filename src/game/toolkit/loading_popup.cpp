/*
 * Builds its dimmer once and from then on only fades it in and out. `show` starts a timer that
 * adds a notice if loading is still going on when it fires, and `hide` takes the notice away. The
 * filling animation repeats from construction on, whether or not the popup is visible. `active_`
 * turns a repeated `show` or `hide` into a no-op, so calls are not counted: one `hide` ends any
 * number of `show` calls.
 */
#include "game/toolkit/loading_popup.hpp"

#include "engine/display/shape.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* frames = "loading_popup";
constexpr Millis fadeTime = 200ms;
constexpr Millis fillTime = 2000ms;
// Must stay longer than `fillTime`, so that each sweep is over before the next one resets the
// mask.
constexpr Millis fillPeriod = 2100ms;
constexpr Size cardMargin{8, 4};
constexpr double cardCorner = 10;

}  // namespace

// `sceneFiller_` is built with `group_`, so `group_` must stay declared before it.
LoadingPopup::LoadingPopup(const Toolkit& kit)
    : Owner(kit.scheduler),
      kit_(kit),
      group_(Group::create(kit.display.stage())),
      sceneFiller_(kit, kit.layout.getFrameGroup(frames), group_) {
    group_.setName(frames);
    group_.setAlpha(0);
    sceneFiller_.createElements();
    // Keeps touches from reaching the screen underneath.
    sceneFiller_.element("dark_bg").swallowInput();
    fill();
    every(fillPeriod, [this] { fill(); });
}

LoadingPopup::~LoadingPopup() {
    group_.remove();
}

void LoadingPopup::show() {
    if (std::exchange(active_, true)) return;
    // `hide` leaves the timer running, so one from an earlier load could otherwise bring up the
    // notice too soon in this one.
    longLoadingTimer_.cancel();
    longLoadingTimer_ = after(kit_.config.longLoadingTimer, [this] { showLongLoading(); });
    animate(group_, {.alpha = 1}, fadeTime);
    group_.toFront();
}

void LoadingPopup::hide() {
    if (!std::exchange(active_, false)) return;
    // The notice goes at once, while the rest fades.
    longLoading_.remove();
    animate(group_, {.alpha = 0}, fadeTime);
}

void LoadingPopup::fill() {
    const Object filling = sceneFiller_.element("loader_filling");
    // Puts the mask back to its start; for a filling 40 high it then moves from 40 to -120 in each
    // sweep.
    filling.setMaskOffset({filling.maskOffset().x, filling.height()});
    animate(filling, {.maskY = -3 * filling.height()}, fillTime);
}

void LoadingPopup::showLongLoading() {
    kit_.log("LOADING", "Long loading");
    // The timer can fire after `hide`, which does not cancel it.
    if (!active_) return;
    kit_.log("LOADING", "Launch transition");
    const LayoutFrame& frame = kit_.layout.findFrame("loading_long", frames);
    longLoading_ = Group::create(group_);
    longLoading_.setName("loading_long");
    // Under the notice, so that it reads clearly over whatever label of the screen shows through the dimmer.
    const Shape card =
        Shape::rect(longLoading_, {frame.x, frame.y, frame.w, 0}, frame.color("card"), cardCorner);
    card.setName("loading_long_card");
    const Text notice = Text::create(longLoading_, {.text = kit_.words.getText("loading_long"),
                                                    .x = frame.x,
                                                    .y = frame.y,
                                                    .w = frame.w,
                                                    .fontSize = frame.number("fontSize"),
                                                    .align = Align::Centre});
    // The card is created before the text to lie beneath it, but its height is known only once the
    // text is laid out: a notice 200 wide and 30 high gets a card of 216 by 38.
    card.setSize({frame.w + 2 * cardMargin.w, notice.height() + 2 * cardMargin.h});
    longLoading_.setAlpha(0.1);
    animate(longLoading_, {.alpha = 1}, fadeTime);
}

}  // namespace game
