/*
 * Builds a button from up to two images and a label, and turns touches into a pressed look and a
 * release signal. The start of a touch decides whether the button holds the gesture; later phases
 * update the look, and a lift within the bounds emits the signal. Taps come through a second
 * handler, which shares a flag with the first. The methods of the public handle look up the shared
 * state and do nothing, or return an empty value, when there is none.
 */
#include "engine/widgets/button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/display.hpp"

namespace engine {
namespace {

constexpr double alignedLabelMargin = 10;
/// What a label that has to shrink leaves free on each side: this much, or less on a small button.
constexpr double labelPadding = 6;
// The share sets the padding on buttons narrower than 100: a width of 50 leaves 3 on each side,
// not 6.
constexpr double labelPaddingShare = 0.06;
constexpr double pressedBrightness = 0.8;

/// How wide the label may be on a button of this width; 0 is no limit.
double roomForLabel(const ButtonOptions& options, double width) {
    if (width <= 0) return options.labelMaxWidth;
    const double padding = std::min(labelPadding, width * labelPaddingShare);
    const double shift = options.labelOffset.x;
    // A centred label grows both ways, so a shift costs its distance twice. At width 200 and shift
    // 10 the room is 200 - 2 * (6 + 10) = 168.
    double room = width - 2 * (padding + std::abs(shift));
    // A label aligned to one side has its margin there and the padding at the far edge. A shift
    // away from its own side costs room, and one towards it gains some: at width 200 and shift 5,
    // a left label gets 179.
    if (options.labelAlign == Align::Left) room = width - alignedLabelMargin - shift - padding;
    if (options.labelAlign == Align::Right) room = width - alignedLabelMargin + shift - padding;
    // A label that is set beside the button has no edge to respect.
    if (room <= 0) return options.labelMaxWidth;
    return options.labelMaxWidth > 0 ? std::min(room, options.labelMaxWidth) : room;
}

}  // namespace

struct ButtonState : Owner {
    ButtonState(const Group& body, ButtonOptions look);

    void placeLabel() const;
    void paint() const;
    void setPressed(bool down);
    bool touch(const Touch& touch);

    Group group;
    ButtonOptions options;  ///< A size of 0 is left in `box` only where the label decides it.
    Group face;
    Image normal;
    Image over;
    Text label;
    Color tint = white;
    bool enabled = true;
    bool held = false;     ///< The touch under way began here.
    bool pressed = false;  ///< And the finger is still within.
    bool ownsTap = false;  ///< Even if the release disables the button, its tap must not fall through.
    Signal<> released;
};

ButtonState::ButtonState(const Group& body, ButtonOptions look)
    : Owner(body.display()->scheduler()), group(body), options(std::move(look)), face(Group::create(body)) {
    // This refers to the stored options, so the sizes filled in below are the ones that placeLabel
    // and setLabel read later.
    Box& box = options.box;
    if (!options.defaultFile.name.empty())
        normal = Image::create(face, options.defaultFile, {0, 0, box.w, box.h});
    if (box.w <= 0) box.w = normal.width();
    if (box.h <= 0) box.h = normal.height();
    // Made after the sizes are settled, so that a box without a size gives this image that of the
    // normal one.
    if (!options.overFile.name.empty()) over = Image::create(face, options.overFile, {0, 0, box.w, box.h});

    label = Text::create(group, {.text = options.label,
                                 .font = options.font,
                                 .fontSize = options.fontSize,
                                 .align = options.labelAlign,
                                 .color = options.labelColor,
                                 .maxWidth = roomForLabel(options, box.w)});
    placeLabel();
    paint();
}

void ButtonState::placeLabel() const {
    const double margin = options.labelAlign == Align::Centre ? 0 : alignedLabelMargin;
    // Without a width of its own, a button with a left label 80 wide becomes 100 wide, and with a
    // centred one 80.
    const Size size{options.box.w > 0 ? options.box.w : label.width() + 2 * margin,
                    options.box.h > 0 ? options.box.h : label.height()};
    group.setSize(size);
    normal.moveTo({size.w / 2, size.h / 2});
    over.moveTo({size.w / 2, size.h / 2});

    // One number serves as both the anchor of the label and its place between the margins. At
    // width 100 a left label starts at 10, a centred one has its middle at 50 and a right one ends
    // at 90.
    const double side = options.labelAlign == Align::Left ? 0 : options.labelAlign == Align::Right ? 1 : 0.5;
    label.setAnchor(side, 0.5);
    label.moveTo(Point{std::lerp(margin, size.w - margin, side), size.h / 2} + options.labelOffset);
}

void ButtonState::paint() const {
    // Darkening stands in for a missing second image. Alpha is left alone, so a tinted button does
    // not turn more transparent when pressed.
    const double brightness = pressed && !over ? pressedBrightness : 1;
    normal.setFill({tint.r * brightness, tint.g * brightness, tint.b * brightness, tint.a});
    normal.setVisible(!pressed || !over);
    over.setFill(tint);
    over.setVisible(pressed);
    if (options.labelOverColor) label.setFill(pressed ? *options.labelOverColor : options.labelColor);
}

void ButtonState::setPressed(bool down) {
    // Moves arrive repeatedly during a touch, so repainting is limited to real changes.
    if (std::exchange(pressed, down) != down) paint();
}

bool ButtonState::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        // Both flags are fixed at the start. A touch that began while the button was disabled is
        // refused to its end, even if the button is enabled meanwhile.
        held = ownsTap = enabled;
        if (held) group.keepTouch();
    }
    if (!held) return false;

    // Disabling during the touch leaves it held, so it is still consumed, but it can no longer
    // press or release the button.
    const bool within = enabled && group.bounds().contains(touch.at);
    held = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // On a lift, held is already false, so the normal look is back before the handler runs. A
    // finger that slides out and in again presses the button anew.
    setPressed(held && within);
    // Last, because the handler may remove the button.
    if (touch.phase == Touch::Phase::Ended && within) released.emit();
    return true;
}

Button Button::create(const Group& parent, const ButtonOptions& options) {
    if (!parent) return {};
    const Group group = Group::createSized(parent, options.box);
    const auto state = std::make_shared<ButtonState>(group, options);
    group.onTouch(*state, [&self = *state](const Touch& touch) { return self.touch(touch); });
    group.onTapAt(*state,
                  [&self = *state](Point) { return std::exchange(self.ownsTap, false) || self.enabled; });
    return {group, state};
}

void Button::onRelease(const Owner& owner, Callback handler) const {
    if (const auto self = state()) self->released.replace(owner, std::move(handler));
}

bool Button::enabled() const {
    const auto self = state();
    return self && self->enabled;
}

void Button::setEnabled(bool enabled) const {
    const auto self = state();
    if (!self) return;
    self->enabled = enabled;
    if (!enabled) self->setPressed(false);
}

Text Button::label() const {
    const auto self = state();
    return self ? self->label : Text();
}

void Button::setLabel(std::string label) const {
    const auto self = state();
    if (!self) return;
    self->label.setText(std::move(label));
    // With both sides fixed, the anchor keeps the new text in place; otherwise the group must be
    // resized around it.
    if (self->options.box.w <= 0 || self->options.box.h <= 0) self->placeLabel();
}

void Button::setLabelColor(Color color) const {
    const auto self = state();
    if (!self) return;
    self->options.labelColor = color;
    // paint touches the label only when there is a pressed colour, so the fill is set here for the
    // other case. The paint that follows restores the pressed colour if the button is down.
    self->label.setFill(color);
    self->paint();
}

Group Button::face() const {
    const auto self = state();
    return self ? self->face : Group();
}

void Button::setTint(Color color) const {
    const auto self = state();
    if (!self) return;
    self->tint = color;
    self->paint();
}

}  // namespace engine
