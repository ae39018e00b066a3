/// What happens when the device is shaken on the home screen.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

class Wiggle : private Owner {
public:
    explicit Wiggle(const Foundation& kit);

    /// Makes `dance` the reaction to a shake, in place of the earlier one.
    void operator()(const Owner& owner, Callback dance);

private:
    void onShake();

    const Foundation& kit_;
    Callback dance_;
    Task dancing_;
};

}  // namespace game
