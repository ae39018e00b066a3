/// Why the program cannot start, as one line for the player.
#pragma once

#include <stdexcept>

namespace desktop {

class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace desktop
