/// Plays a level's excerpt in step with the tonearm, the record and its play button.
#pragma once

#include "engine/device/audio.hpp"
#include "game/screens/game/vinyl.hpp"

namespace game {

class GameState;
class SceneFiller;
class SpecialButton;

/// One move of the tonearm and one play are under way at most: a new one calls off what was to follow the
/// last.
class ExcerptPlayer : private Owner {
public:
    ExcerptPlayer(const Toolkit& kit, const GameState& state, SceneFiller& elements);
    ~ExcerptPlayer() override { endPlay(); }

    /// Swings the tonearm on and then plays. `onFailure` runs inside the call, which gives false, when the
    /// file does not open, and later when it does not play.
    bool launchSound(const FileRef& file, Callback onFailure);
    void stopSound();
    /// Lifts the tonearm, and then plays from the beginning.
    void restart();
    /// Pauses the excerpt if it plays or is about to resume. The level's first swing goes on all the same:
    /// only the play that ends it can tell an excerpt that opens but does not play.
    void pause();

    /// Lets go of the excerpt without silencing it. Gives the channel that it plays on, if it does.
    Channel handOver();

    /// The "diamant" is the tonearm.
    bool diamantMoving() const { return move_.pending(); }

private:
    void vinylClick();
    void swingOn(Callback then);
    void resumeAudio();
    void playFromStart(Millis fadeIn = {});
    void play(const PlayOptions& options);
    void endPlay();
    void soundFinished();
    void replayFrom(Millis position);
    void moveDiamant(double angle, Callback then = {});
    Millis length() const;

    const Toolkit& kit_;
    const GameState& state_;
    Object diamant_;
    SpecialButton& playButton_;
    Vinyl vinyl_;
    Sound audio_;
    Channel audioChannel_ = noChannel;  ///< Playing or paused; none when a resume starts from the beginning.
    bool audioPlaying_ = false;         ///< Already while the tonearm swings on, and still during a scratch.
    bool firstSwing_ = false;           ///< The tonearm swings on to start the level's excerpt.
    Task move_;
    Owner play_;
};

}  // namespace game
