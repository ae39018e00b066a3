/// The coins of the earlier screens, which are apart from the profile's.
#pragma once

#include "engine/core/signal.hpp"
#include "game/foundation/profile.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

struct Session;

class Coins {
public:
    Coins(const Foundation& kit, const Session& session) : kit_(kit), session_(session) {}

    int credits() const;
    /// The amount may be negative. Nothing is saved.
    void AddCredits(int amount, CoinSound sound = CoinSound::Play);

    Signal<> changed;

private:
    const Foundation& kit_;
    const Session& session_;
};

}  // namespace game::legacy
