/// The questions and forms behind the two actions of an options screen.
#pragma once

#include "engine/device/dialogs.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

/// Asks whether the player really wants to start over.
void confirmReset(const Owner& owner, const Foundation& kit, Callback confirmed);

/// An e-mail to support with the device's details filled in.
Mail feedbackMail(const Foundation& kit);

/// Opens the e-mail form; if it does not open, the player is told so a moment later.
void openMailForm(const Owner& owner, const Foundation& kit, const Mail& mail);

}  // namespace game
