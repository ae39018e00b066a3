/// An on/off switch whose knob slides along a track.
#pragma once

#include <optional>
#include <string>

#include "engine/core/owner.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class LayoutFrame;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class CustomSwitch : private Owner {
public:
    /// The switch shows `setting`, and a touch flips it.
    CustomSwitch(const Toolkit& kit, bool& setting);

    /// Gives the switch's group, whose origin is its centre.
    Group createSwitch(const Group& parent);

    int tag() const { return tag_; }
    /// Gives the reason when the number is refused.
    std::optional<std::string> setTag(double number);

private:
    const LayoutFrame& frame(std::string_view name) const;
    bool onTouch(const Touch& touch);
    void slide(Millis time) const;

    const Toolkit& kit_;
    bool& setting_;
    int tag_ = 1;
    Object track_;
    Object knob_;
    double shift_ = 0;  ///< How much further the parts travel on a tablet.
};

}  // namespace game::legacy
