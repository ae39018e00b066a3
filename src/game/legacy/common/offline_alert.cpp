/*
 * Both ways show the same alert, but the class keeps a flag that holds repeats back.
 */
#include "game/legacy/common/offline_alert.hpp"

#include "game/foundation/foundation.hpp"
#include "game/toolkit/no_connexion_alert.hpp"

namespace game::legacy {

void tellOffline(const Foundation& kit) {
    kit.dialogs.showAlert(noConnexionAlert(kit.words, kit.words.getText("ok")));
}

void OfflineAlert::show(const Owner& owner, Holds holds, Callback closed) {
    // Tests and sets the flag in one step; a call held back here never runs its `closed`.
    if (std::exchange(NativePopUpDrawn, true)) return;
    kit_.dialogs.showAlert(owner, noConnexionAlert(kit_.words),
                           [this, holds, closed = std::move(closed)](int) {
                               // Cleared first, so `closed` may show another alert.
                               if (holds == Holds::WhileUp) NativePopUpDrawn = false;
                               if (closed) closed();
                           });
}

}  // namespace game::legacy
