/*
 * Translates layout frames into engine elements. Texts, buttons and lists first fill an options
 * object from the frame, and many values the frame leaves out keep the engine's default. Once
 * created in the given group, an element passes through finished for its name, anchor, alpha and
 * visibility. A slice does not, since its anchor is already worked into the positions of its
 * pieces. Texts and labels are shown as the caller passes them.
 */
#include "game/toolkit/ui_kit.hpp"

#include "game/foundation/foundation.hpp"
#include "game/toolkit/slice_image.hpp"

namespace game::uiKit {
namespace {

/// Applies what all elements have in common.
template <typename Element>
Element finished(Element element, const LayoutFrame& frame) {
    element.setName(frame.name);
    element.setAnchor(frame.number("anchorX", 0.5), frame.number("anchorY", 0.5));
    element.setAlpha(frame.number("alpha", 1));
    // An element is visible unless the frame says otherwise.
    element.setVisible(frame.flag("isVisible").value_or(true));
    return element;
}

Color opaque(Color color) {
    // Leaves out the colour's own alpha, so a rect or a tinted button becomes see-through by the
    // frame's `alpha` alone.
    return {color.r, color.g, color.b};
}

}  // namespace

Image createImage(const LayoutFrame& frame, const Group& group) {
    return finished(Image::create(group, frame.text("path"), frame.box()), frame);
}

Shape createRect(const LayoutFrame& frame, const Group& group) {
    return finished(Shape::rect(group, frame.box(), opaque(frame.color())), frame);
}

Text createText(const Foundation& kit, std::string text, const LayoutFrame& frame, const Group& group) {
    TextOptions options{.text = std::move(text), .x = frame.x, .y = frame.y, .w = frame.w, .h = frame.h};
    options.font = kit.fd.getFont(frame.text("font", ""));
    options.fontSize = frame.number("fontSize", options.fontSize);
    options.align = frame.align();
    // Unlike a rect's, this colour is passed on whole, without going through opaque.
    options.color = frame.color("color", options.color);
    options.maxWidth = frame.number("maxWidth", 0);
    return finished(Text::create(group, std::move(options)), frame);
}

Button createButton(const Foundation& kit, std::string label, const LayoutFrame& frame, const Group& group) {
    ButtonOptions options{.box = frame.box(), .label = std::move(label)};
    // A text-only button ignores the picture files even when the frame names them.
    if (!frame.flag("textOnly").value_or(false)) {
        options.defaultFile = frame.text("defaultFile", "");
        options.overFile = frame.text("overFile", "");
    }
    options.font = kit.fd.getFont(frame.text("font", ""));
    options.fontSize = frame.number("fontSize", options.fontSize);
    if (frame.has("labelColor")) {
        const LayoutFrame colors = frame.part("labelColor");
        options.labelColor = colors.color("default", options.labelColor);
        // Falls back to the label colour just set above, so a frame that gives only `default` has
        // one colour in both states. Swapping the two lines would bring back the engine's default
        // here.
        options.labelOverColor = colors.color("over", options.labelColor);
    }
    options.labelAlign = frame.align("labelAlign", options.labelAlign);
    options.labelOffset = {frame.number("labelXOffset", 0), frame.number("labelYOffset", 0)};
    options.labelMaxWidth = frame.number("labelMaxWidth", 0);

    Button button = finished(Button::create(group, options), frame);
    // Off unless the frame asks for it, the reverse of `isVisible`.
    button.setHitTestable(frame.flag("isHitTestable").value_or(false));
    // Without `color` no tint is set, so the button's pictures are not recoloured.
    if (frame.has("color")) button.setTint(opaque(frame.color()));
    return button;
}

Group sliceImage(const LayoutFrame& frame, const Group& group) {
    Group image = sliceImage::newImage(group, sliceImage::Slices::fromFrame(frame));
    image.setName(frame.name);
    // The group's origin is the image's anchor, so this puts the anchor, and not a corner, at the
    // frame's position. The frame's `alpha` and `isVisible` are not read for a slice.
    image.moveTo(frame.position());
    return image;
}

List createList(const Foundation& kit, const LayoutFrame& frame, const Group& group) {
    kit.log("LANG", "Frame: " + frame.describe());
    List made;
    if (frame.has("background")) {
        // Created before the table so that it lies behind it, then moved to the list's position,
        // whatever place its own part gives.
        made.background = createImage(frame.part("background"), group);
        made.background.moveTo(frame.position());
    }

    TableViewOptions options{.box = frame.box()};
    // Both hide settings are tested with `has` and not read with `flag`, so it is their presence
    // in the frame that counts and not their value.
    if (!frame.has("hideBackground")) options.background = white;
    options.topPadding = frame.number("topPadding", 0);
    options.bottomPadding = frame.number("bottomPadding", 0);
    options.maxVelocity = frame.number("maxVelocity", options.maxVelocity);
    options.scrollBar = !frame.has("hideScrollBar");
    options.rowTouchDelay = Millis(frame.number("rowTouchDelay", options.rowTouchDelay.count()));
    made.list = finished(TableView::create(group, options), frame);
    return made;
}

}  // namespace game::uiKit
