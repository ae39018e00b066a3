/*
 * Answers a shake of the device in the menu scene with an analytics event, a log line, the current
 * callback and a sound.
 */
#include "game/toolkit/wiggle.hpp"

#include "engine/device/system_events.hpp"
#include "game/foundation/foundation.hpp"

namespace game {

Wiggle::Wiggle(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {
    kit.events.shake.connect(*this, [this] { onShake(); });
}

void Wiggle::operator()(const Owner& owner, Callback dance) {
    dance_ = owner.guard(std::move(dance));
}

void Wiggle::onShake() {
    if (dancing_.pending() || kit_.scenes.currentName() != scene_names::menu) return;
    kit_.analytics.designEvent("special:wiggle");
    kit_.log("WIGGLE", "Wiggle Wiggle");
    // The empty task is only a timer: while it is pending, further shakes are ignored.
    dancing_ = after(kit_.config.wiggleDanceTime, [] {});
    if (dance_) dance_();
    kit_.audio.play(kit_.sounds.wiggle);
}

}  // namespace game
