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
    Object tonearm() const { return tonearm_; }
    /// Whether the record takes touches.
    void setTouchable(bool touchable) { CircleTouchPlay_.setTouchable(touchable); }

    /// What a release of the play button does.
    void PlayContent();
    /// One frame: the tonearm's step and the cut of the scratch sound.
    void run();

private:
    void build(const Group& view);
    bool takesGestures() const;
    /// A tap on the tonearm or the record.
    void onDiamFootTouch();
    /// A tap on the label does the same, if it falls on the play button.
    void similareToDiamFoot(Point at);
    /// Says whether the touch belongs to a scratch.
    bool Scratch(const Object& touched, const Touch& touch);
    void endScratch();
    void ManageScratchTimer(double frames) const;
    Channel scratchChannel() const;
    /// The sixtieths of a second since the previous call.
    double getDeltaTime();

    const Toolkit& kit_;
    const Session& session_;
    MusicManager& mManager_;
    Sound currRewind_;  ///< The sound of a scratch.
    std::function<bool()> covered_;
    Object playButton_;
    Object CircleTouchPlay_;  ///< The unseen circle that takes taps and scratches.
    Object tonearm_;
    bool EVENT_EXIST_ = false;    ///< A scratch is in progress.
    bool SCRATCH_EXIST_ = false;  ///< The finger has moved in this frame.
    int LAST_EVENT_ = 0;          ///< Frames since it last moved.
    Millis lastReading_{};
};

}  // namespace game::legacy
