/// The game's six short sounds.
#pragma once

#include "engine/device/audio.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;

struct Sounds {
    Sounds(Audio& audio, const Log& log);

    Sound coin;
    Sound popLow;
    Sound rackTap;
    Sound win;
    Sound scratch;
    Sound wiggle;
};

}  // namespace game
