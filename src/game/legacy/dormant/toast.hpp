/// A short message near the bottom of the screen.
#pragma once

#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game::legacy::toast {

/// Fades in on the stage. Without a time it stays until it is destroyed.
Group create(const Owner& owner, const Display& display, std::string text, std::optional<Millis> time = {});
void destroy(const Owner& owner, const Group& toast);

}  // namespace game::legacy::toast
