/*
 * Draws a switch from a masked track, a knob and an outline, and flips the caller's bool directly
 * when a touch ends on the track or the knob. The layout gives both ends of the travel, and
 * slide() moves the parts to the end that matches the setting.
 */
#include "game/legacy/options/custom_switch.hpp"

#include <cmath>
#include <limits>

#include "game/foundation/display_config.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis slideTime = 300ms;

}  // namespace

CustomSwitch::CustomSwitch(const Toolkit& kit, bool& setting)
    : Owner(kit.scheduler), kit_(kit), setting_(setting) {}

Group CustomSwitch::createSwitch(const Group& parent) {
    Group group = Group::create(parent);
    const LayoutFrame& mask = frame("masque_switch");
    track_ = Image::create(group, "images/switch/bg_switch.png", frame("bg_switch").box());
    track_.setMask(mask.text("path"));
    track_.setMaskOffset({0, mask.y});
    if (isIpad(kit_.device)) {
        track_.setMaskScale(mask.number("scale"), mask.number("scale"));
        shift_ = mask.number("offset");
    }

    knob_ = Image::create(group, "images/switch/btn_switch.png", frame("button_switch").box());
    knob_.moveBy({0, track_.y()});
    Image::create(group, "images/switch/contour_switch.png", frame("contour_switch").box());
    // Takes the parts to the setting's end at once. It needs both parts and shift_, so it comes
    // after them.
    slide(0ms);

    for (const Object& part : {track_, knob_}) {
        part.onTouch(*this, [this](const Touch& touch) { return onTouch(touch); });
    }
    return group;
}

std::optional<std::string> CustomSwitch::setTag(double number) {
    // Tested before the cast, which is undefined for a double outside int's range. 2.5 and NaN
    // fail the first test, infinity the second.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        return "'value' must be an integer";
    }
    tag_ = static_cast<int>(number);
    return std::nullopt;
}

const LayoutFrame& CustomSwitch::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, optionsSceneName);
}

bool CustomSwitch::onTouch(const Touch& touch) {
    // Only the end of a touch flips the setting, so one touch cannot flip it twice.
    if (touch.phase != Touch::Phase::Ended) return false;
    setting_ = !setting_;
    slide(slideTime);
    return true;
}

void CustomSwitch::slide(Millis time) const {
    // The shift widens the travel at both ends: with x_on 20, x_off -20 and a shift of 5, the ends
    // are 25 and -25.
    const auto end = [this](const LayoutFrame& part, bool on) {
        return on ? part.number("x_on") + shift_ : part.number("x_off") - shift_;
    };
    const LayoutFrame& track = frame("bg_switch");
    const LayoutFrame& knob = frame("button_switch");
    // The mask moves against the track, and so stays within the outline.
    animate(track_, {.x = end(track, setting_), .maskX = end(track, !setting_)}, time);
    animate(knob_, {.x = end(knob, setting_) + knob.x}, time);
}

}  // namespace game::legacy
