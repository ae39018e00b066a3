/// Why the program cannot start, as one line for the player.
#pragma once

#include <stdexcept>

#include "engine/device/refusal.hpp"

namespace desktop {

/// Told on the standard error, and in a window where one can be shown.
class StartError : public engine::Refusal {
public:
    using Refusal::Refusal;
};

/// There is no display: the standard error is the one place left to tell of it.
class NoDisplay : public StartError {
public:
    using StartError::StartError;
};

/// A mistake on the command line, told only on the terminal that it came from.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace desktop
