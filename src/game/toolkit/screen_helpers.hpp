/// Small pieces that many screens draw.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// The whole content area.
Box contentBox(const Display& display);

/// Darkens the whole screen and swallows touches and taps, unless it is at alpha 0.
Object darkBg(const Display& display, const Group& parent, double alpha = 0.8);

struct TouchZoneOptions {
    double scale = 1;
    double xScale = 1;
    double yScale = 1;
    Point offset;
};

/// A larger, unseen area around a small target. It takes taps while its group is shown.
Object createTouchZone(const Owner& owner, const Object& target, const Group& group, TouchZoneOptions options,
                       Callback onTap);

/// Turns the object for as long as it lives, in transitions tagged "Infinite".
void infiniteRotation(const Owner& owner, const Object& object, Millis turnTime = 1s);

}  // namespace game
