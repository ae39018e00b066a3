/// The system alert that says that the network is missing.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

/// In answer to something that the player did: it shows every time, and nothing follows it.
void tellOffline(const Foundation& kit);

/// For failures in the background, many of which may come at once: only one alert is up at a time.
class OfflineAlert {
public:
    explicit OfflineAlert(const Foundation& kit) : kit_(kit) {}

    /// How long an alert keeps the next one away.
    enum class Holds {
        WhileUp,
        /// Until the speed test finds the network fast again.
        UntilReachable,
    };

    /// Does nothing while `NativePopUpDrawn` is set. `closed` runs once the player has dismissed it.
    void show(const Owner& owner, Holds holds, Callback closed);

    bool NativePopUpDrawn = false;  ///< An alert holds the next one away.

private:
    const Foundation& kit_;
};

}  // namespace game::legacy
