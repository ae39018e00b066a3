/*
 * Loads each sound from its fixed path once, when the struct is built.
 */
#include "game/foundation/sounds.hpp"

#include "game/foundation/log.hpp"

namespace game {
namespace {

Sound load(Audio& audio, const Log& log, const char* file) {
    Sound sound = audio.loadSound(file);
    // A sound that fails to load is reported and still returned, so construction goes on and the
    // member tests false.
    if (!sound) log.missingAsset(file);
    return sound;
}

}  // namespace

Sounds::Sounds(Audio& audio, const Log& log)
    : coin(load(audio, log, "audio/coin.wav")),
      popLow(load(audio, log, "audio/popLow.mp3")),
      rackTap(load(audio, log, "audio/rackTap.wav")),
      win(load(audio, log, "audio/win.wav")),
      scratch(load(audio, log, "audio/scratch.wav")),
      wiggle(load(audio, log, "audio/wiggle.mp3")) {}

}  // namespace game
