/// What the screens share in their use of sound channels.
#pragma once

#include "engine/device/audio.hpp"

namespace game {

/// A play that has run out has freed its channel, perhaps for another sound, which must go on.
inline void stopIfStillOn(engine::Audio& audio, engine::Channel channel, const engine::Sound& sound) {
    if (sound && audio.soundOn(channel) == sound) audio.stop(channel);
}

}  // namespace game
