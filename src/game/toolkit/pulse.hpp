/// Makes an object grow and shrink by turns, as stars do when they twinkle.
#pragma once

#include <optional>

#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class PopupSlot;

struct Pulse {
    static constexpr int forever = -1;

    std::optional<double> up;  ///< By default 1.45 for a pulse that starts by growing, else 1.05.
    double down = 1;
    Millis time = 150ms;
    bool bounce = false;  ///< Without it, the pulse stops after growing.
    int count = forever;  ///< The half-pulses that follow the first.
    /// A forced pulse also runs while a popup is up, and rests between its rounds when it is endless.
    bool forced = false;
    bool hideAtEnd = true;
};

void AnimGrow(const Owner& owner, const PopupSlot& slot, const Object& object, Pulse pulse = {});
void AnimShrink(const Owner& owner, const PopupSlot& slot, const Object& object, Pulse pulse = {});

}  // namespace game
