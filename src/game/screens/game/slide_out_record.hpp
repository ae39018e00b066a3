/// Has the record of a win popup come out from behind the song's cover.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

inline Task slideOutRecord(const Owner& owner, const Object& record) {
    constexpr double shareShown = 0.4;
    return owner.animate(record, {.x = record.x() + shareShown * record.width()},
                         {.time = 2s, .easing = Easing::OutQuint});
}

}  // namespace game
