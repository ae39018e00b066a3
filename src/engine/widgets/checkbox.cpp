/*
 * Shows one of two frames from a sheet on a button without images or text, and flips them on
 * release. A flip by touch also emits the change signal, whereas setOn does not, so a handler may
 * call setOn without calling itself.
 */
#include "engine/widgets/checkbox.hpp"

#include "engine/display/display.hpp"
#include "engine/widgets/button.hpp"

namespace engine {

struct CheckboxState : Owner {
    using Owner::Owner;

    // Flag and frames change together, which keeps exactly one frame visible.
    void set(bool value) {
        on = value;
        offFrame.setVisible(!on);
        onFrame.setVisible(on);
    }

    bool on = false;
    Image offFrame;
    Image onFrame;
    Signal<bool> changed;
};

Checkbox Checkbox::create(const Group& parent, const FileRef& sheet, Box box, bool on) {
    if (!parent) return {};
    const Button button = Button::create(parent, {.box = box});
    const auto frameAt = [&](double left) {
        // For a 32 by 32 box the sheet is laid out as 64 by 32, with off at 0 to 32 and on at 32
        // to 64.
        Image frame = Image::createPart(button, sheet, {2 * box.w, box.h}, {left, 0, left + box.w, box.h});
        frame.moveTo({box.w / 2, box.h / 2});
        return frame;
    };

    const auto state = std::make_shared<CheckboxState>(parent.display()->scheduler());
    state->offFrame = frameAt(0);
    state->onFrame = frameAt(box.w);
    state->set(on);
    button.onRelease(*state, [&self = *state] {
        // The state is changed before the signal, so a handler that asks isOn gets the new value.
        self.set(!self.on);
        self.changed.emit(self.on);
    });
    return {button, state};
}

bool Checkbox::isOn() const {
    const auto self = state();
    return self && self->on;
}

void Checkbox::setOn(bool on) const {
    if (const auto self = state()) self->set(on);
}

void Checkbox::onChange(const Owner& owner, std::function<void(bool)> handler) const {
    if (const auto self = state()) self->changed.replace(owner, std::move(handler));
}

}  // namespace engine
