#include "desktop/system/stdout_console.hpp"

#include <iostream>

namespace desktop {

void StdoutConsole::print(std::string_view line) {
    // Flushed, so that the last lines are there after a kill.
    std::cout << line << '\n' << std::flush;
}

}  // namespace desktop
