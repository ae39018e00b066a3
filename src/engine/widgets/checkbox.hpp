/// A box that turns on and off when it is pressed and released.
#pragma once

#include <functional>

#include "engine/widgets/widget.hpp"

namespace engine {

struct CheckboxState;

class Checkbox : public Widget<CheckboxState> {
public:
    using Widget::Widget;

    /// `sheet` holds two frames side by side: off, then on. `box` is that of one frame.
    static Checkbox create(const Group& parent, const FileRef& sheet, Box box, bool on = false);

    bool isOn() const;
    void setOn(bool on) const;

    /// Gets the new state when the player has flipped it.
    void onChange(const Owner& owner, std::function<void(bool)> handler) const;
};

}  // namespace engine
