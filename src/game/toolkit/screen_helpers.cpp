/*
 * Builds the dimmer, the touch areas and the endless turn that screens share; the boxes here are
 * given by centre and size.
 */
#include "game/toolkit/screen_helpers.hpp"

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"

namespace game {

Box contentBox(const Display& display) {
    return {display.centre().x, display.centre().y, display.width(), display.height()};
}

Object darkBg(const Display& display, const Group& parent, double alpha) {
    Image dimmer = Image::create(parent, "images/generic_mask.png", contentBox(display));
    dimmer.setName("dimmer");
    dimmer.setFill(black);
    dimmer.setAlpha(alpha);
    dimmer.swallowInput();
    return dimmer;
}

Object createTouchZone(const Owner& owner, const Object& target, const Group& group, TouchZoneOptions options,
                       Callback onTap) {
    // The zone is centred on the target's position, so the group should share the target's
    // coordinates. A target 40 wide with scale 2 and xScale 1.5 gets a zone 120 wide.
    const Point centre = target.position() + options.offset;
    const Box box{centre.x, centre.y, target.width() * options.scale * options.xScale,
                  target.height() * options.scale * options.yScale};
    Shape zone = Shape::rect(group, box, transparent);
    zone.onTap(owner, std::move(onTap));
    return zone;
}

void infiniteRotation(const Owner& owner, const Object& object, Millis turnTime) {
    owner.animate(object, {.rotation = 360}, {.time = turnTime, .tag = "Infinite"},
                  [&owner, object, turnTime] {
                      // The transition runs to a fixed angle of 360, so without this return to 0
                      // the next turn would have no way left to go.
                      object.setRotation(0);
                      infiniteRotation(owner, object, turnTime);
                  });
}

}  // namespace game
