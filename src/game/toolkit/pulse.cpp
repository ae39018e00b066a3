/*
 * Runs a pulse as a chain of scale transitions: the callback of one half starts the other and
 * hands on its own copy of the Pulse, which is the chain's only state. Both halves give up at the
 * start when a popup holds the slot, unless the pulse is forced. The callbacks refer to the owner
 * and the slot, so the slot must outlive the chain.
 */
#include "game/toolkit/pulse.hpp"

#include "game/toolkit/popup_slot.hpp"

namespace game {
namespace {

constexpr Millis restTime = 1600ms;
constexpr double upWhenGrowingFirst = 1.45;
constexpr double upWhenShrinkingFirst = 1.05;

/// Counts off a half-pulse, hiding the object after the last. Says whether another follows.
bool goesOn(const Object& object, Pulse& pulse) {
    if (pulse.count == 0) {
        if (pulse.hideAtEnd) object.setAlpha(0);
        return false;
    }
    // A negative count is left alone, so an endless pulse never reaches 0. With bounce, a count of
    // 3 gives grow, shrink, grow, shrink.
    if (pulse.count > 0) --pulse.count;
    return true;
}

}  // namespace

void AnimGrow(const Owner& owner, const PopupSlot& slot, const Object& object, Pulse pulse) {
    if (!pulse.forced && !slot.empty()) return;
    pulse.up = pulse.up.value_or(upWhenGrowingFirst);
    owner.animate(object, {.scale = pulse.up}, pulse.time, [&owner, &slot, object, pulse]() mutable {
        // A finite pulse stopped here skips goesOn, so the object is not hidden.
        const bool interrupted = pulse.count > 0 && !slot.empty();
        if (pulse.bounce && !interrupted && goesOn(object, pulse)) AnimShrink(owner, slot, object, pulse);
    });
}

void AnimShrink(const Owner& owner, const PopupSlot& slot, const Object& object, Pulse pulse) {
    if (!pulse.forced && !slot.empty()) return;
    // Not used in this half, but fixed now so that the growing half does not apply its own, larger
    // default.
    pulse.up = pulse.up.value_or(upWhenShrinkingFirst);
    owner.animate(object, {.scale = pulse.down}, pulse.time, [&owner, &slot, object, pulse]() mutable {
        if (pulse.forced && pulse.count == Pulse::forever) {
            owner.after(restTime, [&owner, &slot, object, pulse] { AnimGrow(owner, slot, object, pulse); });
        } else if (goesOn(object, pulse)) {
            AnimGrow(owner, slot, object, pulse);
        }
    });
}

}  // namespace game
