/// Hands an outside address to the desktop's browser or mail program.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace desktop {

/// Answers whether something took the address.
using Opener = std::function<bool(const std::string& address)>;

/// Web pages, e-mail and store pages only: never a local file, or something that reads as an option.
bool isOutsideAddress(std::string_view address);

/// Starts `program` with the address as its one argument, without a shell.
Opener programOpener(std::string program = "xdg-open");

/// Gives `open` the real address of a page of the local services, whose port only the game knows.
Opener withLocalPages(Opener open, int servicesPort);

}  // namespace desktop
