/// Brings the game screen's decorations and joker buttons in, and takes them away again.
#pragma once

#include <array>

#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class SceneFiller;
struct Toolkit;

class Scenery : private Owner {
public:
    Scenery(const Toolkit& kit, const SceneFiller& elements);

    /// The buttons pop in after the delay, and then `buttonsShown` runs.
    void appear(Millis delay, Callback buttonsShown);
    void disappear();

private:
    void appearButtons() const;
    void disappearButtons() const;
    void appearDecors() const;
    void disappearDecors() const;
    double restingX(const char* decor) const;

    const Toolkit& kit_;
    const SceneFiller& elements_;
    std::array<Object, 4> buttons_;
};

}  // namespace game
