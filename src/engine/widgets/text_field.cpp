/*
 * Shows a line of text that is edited at its end only. A tap leads to `focus`, which takes the
 * display's keyboard; from then on keys arrive in `type`, which works out the new text and hands
 * it to `show` to lay out the line and restart the caret's blinking. `blur` undoes the focus,
 * whether the display calls it or the blink task finds the field hidden.
 */
#include "engine/widgets/text_field.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"
#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"

namespace engine {
namespace {

constexpr double padding = 4;
constexpr double caretWidth = 1;
constexpr double caretHeightShare = 1.2;  ///< Of the font size.
constexpr double placeholderAlpha = 0.45;
constexpr Millis blinkTime = 530ms;

}  // namespace

struct TextFieldState : Owner {
    TextFieldState(const Group& body, TextFieldOptions settings);

    Text addLine(const std::string& text) const;
    void focus();
    void blur();
    void type(const Typing& typing);
    void show(const std::string& text);

    // The group and the options stay declared ahead of the texts and the caret: members are built
    // in this order, and `addLine` reads both.
    Group group;
    TextFieldOptions options;
    Text placeholder;
    Text line;
    Shape caret;
    Task keyboard;
    Task blink;
    Signal<Editing> edited;
};

TextFieldState::TextFieldState(const Group& body, TextFieldOptions settings)
    : Owner(body.display()->scheduler()),
      group(body),
      options(std::move(settings)),
      placeholder(addLine(options.placeholder)),
      line(addLine("")),
      caret(Shape::rect(body, {padding, options.box.h / 2, caretWidth, options.fontSize * caretHeightShare},
                        options.color)) {
    group.setClipped(true);
    placeholder.setAlpha(placeholderAlpha);
    caret.setVisible(false);
}

Text TextFieldState::addLine(const std::string& text) const {
    Text added = Text::create(group, {.text = text,
                                      .x = padding,
                                      .y = options.box.h / 2,
                                      .font = options.font,
                                      .fontSize = options.fontSize,
                                      .color = options.color});
    added.setAnchor(0, 0.5);
    return added;
}

void TextFieldState::focus() {
    // A tap on a field that already has the keyboard changes nothing, so `Began` is not sent
    // twice.
    if (keyboard.pending()) return;
    keyboard = group.display()->takeKeyboard(
        *this, [this](const Typing& typing) { type(typing); }, [this] { blur(); });
    show(line.text());
    edited.emit(Editing::Began);
}

void TextFieldState::blur() {
    keyboard.cancel();
    blink.cancel();
    caret.setVisible(false);
    edited.emit(Editing::Ended);
}

void TextFieldState::type(const Typing& typing) {
    // Return only reports: the text stays and the field keeps the keyboard.
    if (typing.kind == Typing::Kind::Return) {
        edited.emit(Editing::Submitted);
        return;
    }
    std::string text = line.text();
    if (typing.kind == Typing::Kind::Text) {
        text += utf8::repaired(typing.text);
    } else if (!text.empty()) {
        // Any other kind of key erases. The last character goes with all its bytes, so the text
        // stays valid UTF-8: "né" shrinks from three bytes to one.
        text.resize(text.size() - utf8::characters(text).back().size());
    }
    // Erasing in an empty field ends here, without a `Changed`.
    if (text == line.text()) return;
    show(text);
    edited.emit(Editing::Changed);
}

void TextFieldState::show(const std::string& text) {
    // A long text slides out to the left, so that its end and the caret stay in view.
    const double width = group.display()->textWidth(text, options.font, options.fontSize);
    line.setText(text);
    // In a box 100 wide, a text of 60 starts at the padding, 4. One of 150 starts at -54, so that
    // it ends at 96 with the caret just after it.
    line.setX(std::min(padding, options.box.w - padding - width));
    placeholder.setVisible(text.empty());

    caret.setX(line.x() + width + caretWidth / 2);
    caret.setVisible(true);
    // Starting the blink afresh keeps the caret solid for a full interval after each change of the
    // text.
    blink.cancel();
    blink = every(blinkTime, [this] {
        caret.setVisible(!caret.visible());
        // A field that was hidden must not keep the keys from the app.
        if (!group.shown()) blur();
    });
}

TextField TextField::create(const Group& parent, const TextFieldOptions& options) {
    if (!parent) return {};
    const Group group = Group::createSized(parent, options.box);
    const auto state = std::make_shared<TextFieldState>(group, options);
    group.onTouch(*state, [](const Touch&) { return true; });
    group.onTap(*state, [&self = *state] { self.focus(); });
    return {group, state};
}

std::string TextField::text() const {
    const auto self = state();
    return self ? self->line.text() : std::string();
}

void TextField::onEdit(const Owner& owner, std::function<void(Editing)> handler) const {
    if (const auto self = state()) self->edited.replace(owner, std::move(handler));
}

}  // namespace engine
