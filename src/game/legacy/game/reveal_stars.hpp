/// The four sparkles on the letter that was revealed last.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class RevealStars : private Owner {
public:
    explicit RevealStars(const Toolkit& kit);

    /// Each twinkles once, over the tile.
    void DrawStars(const Object& tile);
    void hide();

private:
    const Toolkit& kit_;
    Group StarsLetter_;
};

}  // namespace game::legacy
