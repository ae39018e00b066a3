/// Runs a chain of steps as a loop, so that any number of them may answer at once.
#pragma once

#include <functional>

#include "engine/core/lifetime.hpp"

namespace game {

/// Either gives true and runs `next` once, at once or later, or gives false to end the chain.
using Step = std::function<bool(const engine::Callback& next)>;

void runSteps(Step step, engine::Callback done = {});

}  // namespace game
