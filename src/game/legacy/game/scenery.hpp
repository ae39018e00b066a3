/// What stands still on the earlier game screen: background, top bar, decorations and the answer's type.
#pragma once

#include "engine/display/text.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class Scenery {
public:
    /// The tonearm is lifted over the top bar and the decorations.
    Scenery(const Toolkit& kit, const Group& view, const Object& tonearm);

    const Object& gameBg() const { return gameBg_; }
    /// Says whether a title or an artist is asked for; a debug build also gives the answer away.
    void showLevel() const;

private:
    void createAnswerType(const Group& view);

    const Toolkit& kit_;
    Object gameBg_;
    Text artistTxt_;
    Text debugAnswer_;
};

}  // namespace game::legacy
