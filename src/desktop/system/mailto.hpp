/// Turns an e-mail form into an address that a mail program opens.
#pragma once

#include <string>

#include "engine/device/dialogs.hpp"

namespace desktop {

/// An HTML body becomes plain text, since that is all such an address can carry.
std::string mailtoAddress(const engine::Mail& mail);

}  // namespace desktop
