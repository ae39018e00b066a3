/// What a machine can tell about whether the texts on screen can be read.
#pragma once

#include <string>
#include <vector>

#include "engine/display/text.hpp"

namespace support {

class Harness;

/// One sentence for each text that is a string key or holds an unfilled blank, has shrunk too far, leaves the
/// screen or whatever it is written on, or runs into another text.
std::vector<std::string> legibilityFaults(Harness& harness);

/// One sentence for each text that runs across a control it is no part of, or that something drawn above
/// cuts, leaving a fragment in sight.
std::vector<std::string> crossingFaults(Harness& harness);

int linesOf(const engine::Text& text);

/// Whether `inner` lies wholly within `outer`, edges included.
bool holds(const engine::Bounds& outer, const engine::Bounds& inner);
/// Whether the two overlap by more than an edge.
bool meet(const engine::Bounds& a, const engine::Bounds& b);

/// One sentence for each thing that a popup puts over the top bar, for each card whose content leaves a wide
/// stretch of it holding nothing, and for each text behind a popup's dimmer that the popup cuts in two.
std::vector<std::string> compositionFaults(Harness& harness);

}  // namespace support
