/// The standard streams as the desktop hands them over: perhaps closed, perhaps full.
#pragma once

#include <string_view>

namespace desktop {

/// Points each closed standard stream at /dev/null, and lets a write to a pipe that nobody reads fail rather
/// than end the program. Due first of all: the next file opened would take a closed stream's number, and with
/// it everything written to that stream, a save perhaps.
void keepStandardStreamsOpen();

/// One line for the player on the standard error, after the program's name. A line that cannot be written is
/// dropped.
void tell(std::string_view line);

}  // namespace desktop
