/// The record player on the earlier game screen, and the taps and scratches that drive the excerpt.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/device/audio.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class MusicManager;
struct Session;

class RecordPlayer : private Owner {
public:
    /// Builds the record, its gauge and the play button on top of `view`, and hands them to `mManager`.
    /// Gestures are ignored while `covered` says that the level-won popup shows.
    RecordPlayer(const Toolkit& kit, const Session& session, MusicManager& mManager, Sound currRewind,
                 const Group& view, std::function<bool()> covered);

    /// For the screen to lay over its top bar and decorations.
    Object tonearm() const;
    /// Whether `CircleTouchPlay` takes touches.
    void setTouchable(bool touchable);

    /// What a release of the play button does.
    void PlayContent();
    /// One frame: the tonearm's step and the cut of the scratch sound.
    void run();
};

}  // namespace game::legacy
