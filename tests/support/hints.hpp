/// Whether a tutorial's hint leaves in sight what it teaches.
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

}  // namespace support
