/// Hands an outside address to the desktop's browser or mail program.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>

namespace desktop {

/// An address handed over, and what became of it.
struct Handover {
    std::string address;  ///< As the program got it: the one that the player can copy.
    /// Whether the program took the address. It is known once the program has ended, which may be when the
    /// browser ends, or never.
    std::shared_future<bool> taken;

    /// One whose end is known at once.
    static Handover settled(std::string address, bool taken);
    /// The program has ended without taking the address.
    bool failed() const;
};

using Opener = std::function<Handover(const std::string& address)>;

/// Web pages, e-mail and store pages only: never a local file, or something that reads as an option.
bool isOutsideAddress(std::string_view address);

/// Starts `program` with the address as its one argument, without a shell. The address is taken when the
/// program ends with status 0.
Opener programOpener(std::string program = "xdg-open");

/// Gives `open` the real address of a page of the local services, whose port only the game knows.
Opener withLocalPages(Opener open, int servicesPort);

}  // namespace desktop
