/*
 * Draws a message in a translucent box near the bottom of the stage, fades it in, and removes it
 * only once it has faded out.
 */
#include "game/legacy/dormant/toast.hpp"

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"

namespace game::legacy::toast {
namespace {

constexpr Millis fadeTime = 250ms;
constexpr double padding = 24;
constexpr double borderWidth = 2;
constexpr Color fill{0.7, 0.7, 0.4, 0.5};
constexpr Color border{0.4, 0.4, 0.1, 0.7};

// The upright sides stop one border width short, so that the translucent strips do not overlap at
// the corners: a 100 by 40 box gets strips 102 wide and sides 38 high.
void createBox(const Group& group, Size size) {
    Shape::rect(group, {0, 0, size.w, size.h}, fill);
    for (const double side : {-0.5, 0.5}) {
        Shape::rect(group, {0, side * size.h, size.w + borderWidth, borderWidth}, border);
        Shape::rect(group, {side * size.w, 0, borderWidth, size.h - borderWidth}, border);
    }
}

}  // namespace

Group create(const Owner& owner, const Display& display, std::string text, std::optional<Millis> time) {
    Group group = Group::create(display.stage(), {display.centre().x, 0.9 * display.height()});
    const Text message = Text::create(group, {.text = std::move(text), .fontSize = 18});
    createBox(group, {message.width() + padding, message.height() + padding});
    // The box takes its size from the text and so is drawn after it, which would leave it on top.
    message.toFront();

    group.setAlpha(0);
    owner.animate(group, {.alpha = 1}, fadeTime);
    // The time includes the fade-in: given 2000 ms, the toast is gone at about 2250.
    if (time) owner.after(*time, [&owner, group] { destroy(owner, group); });
    return group;
}

void destroy(const Owner& owner, const Group& toast) {
    owner.animate(toast, {.alpha = 0}, fadeTime, [toast] { toast.remove(); });
}

}  // namespace game::legacy::toast
