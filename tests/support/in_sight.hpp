/// Whether what lies over the screen leaves in sight what the player must see: the slots of the answer, and
/// what a tutorial's step asks for.
#pragma once

#include <string>
#include <vector>

#include "engine/display/text.hpp"

namespace support {

class Harness;

/// One sentence for each of `taught` that the hint of this text hides, wholly or in part, and for each that
/// shows nothing to begin with. The hint is its card and what its group draws after the card: the text and
/// the arrow. The dimmer that it lies on only dims, and is no part of it.
std::vector<std::string> hidingFaults(Harness& harness, const engine::Text& hint,
                                      const std::vector<engine::Object>& taught);

/// One sentence for each of `parts`, such as the slots of the answer under a popup, that `card` hides in
/// part, so that the rest of it peeks out at the card's edge: the card hides each whole or leaves it clear.
std::vector<std::string> cuttingFaults(Harness& harness, const engine::Object& card,
                                       const std::vector<engine::Object>& parts);

}  // namespace support
