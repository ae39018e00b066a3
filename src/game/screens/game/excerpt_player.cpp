/*
 * Runs the excerpt as a chain: the tonearm swings on, its arrival starts or resumes the channel,
 * and the end of the sound lifts the arm and brings the button back. Sound, record and arm are
 * changed together here, so each path goes through swingOn, pause or stopSound. A scratch on the
 * record ends the current play and starts another from where it was let go.
 */
#include "game/screens/game/excerpt_player.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/foundation/audio_helpers.hpp"
#include "game/toolkit/scene_filler.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr double lifted = 0;
constexpr double onTheRecord = 30;

/// Lets the gauge close its circle before a scratched excerpt ends.
constexpr Millis replayMargin = 100ms;

}  // namespace

ExcerptPlayer::ExcerptPlayer(const Toolkit& kit, const GameState& state, SceneFiller& elements)
    : Owner(kit.scheduler),
      kit_(kit),
      state_(state),
      diamant_(elements.element("diamant_bras")),
      playButton_(elements.specialButton("vinyl_play_btn")),
      vinyl_(kit, elements.group("vinyl_group"),
             {.onStart = [this] { endPlay(); },
              .onEnd = [this](Millis position) { replayFrom(position); },
              .onPastEnd = [this] { soundFinished(); }}),
      play_(kit.scheduler) {
    playButton_.element().toFront();
    playButton_.hide();
    playButton_.onClick([this](const Callback&) { vinylClick(); });
    everyFrame([this](Millis elapsed) { vinyl_.update(elapsed / frameTime); });
}

bool ExcerptPlayer::launchSound(const FileRef& file, Callback onFailure) {
    stopSound();
    audio_ = kit_.audio.loadStream(file);
    if (!audio_) {
        kit_.log("GAME", "Sound problem", LogLevel::Error);
        onFailure();
        return false;
    }
    // This comes after stopSound, which clears the flag. Until the arm arrives, the flag makes
    // pause do nothing.
    firstSwing_ = true;
    swingOn([this, onFailure = std::move(onFailure)] {
        // Cleared before playing, so that a play that fails at once can still lift the arm through
        // pause.
        firstSwing_ = false;
        playFromStart(kit_.config.audioFadeTime);
        if (kit_.audio.isPlaying(audioChannel_)) return;
        kit_.log("GAME", "Audio doens't seem to be playing", LogLevel::Error);
        onFailure();
    });
    return true;
}

void ExcerptPlayer::stopSound() {
    firstSwing_ = false;
    endPlay();
    audioPlaying_ = false;
    vinyl_.stopRunning();
    playButton_.hide();
    playButton_.enable();
    // This move also replaces a swing still under way, so its play cannot start after the stop.
    moveDiamant(lifted);
}

void ExcerptPlayer::restart() {
    stopSound();
    // Takes the place of the lift that stopSound has just begun, because that one has nothing to
    // follow it.
    moveDiamant(lifted, [this] { swingOn([this] { resumeAudio(); }); });
}

void ExcerptPlayer::pause() {
    // An arm still moving counts as well, so a pause during a later swing turns it back before it
    // resumes the sound.
    if (firstSwing_ || (!audioPlaying_ && !diamantMoving())) return;
    kit_.audio.pause(audioChannel_);
    audioPlaying_ = false;
    vinyl_.pause();
    moveDiamant(lifted, [this] {
        playButton_.show();
        playButton_.enable();
    });
}

Channel ExcerptPlayer::handOver() {
    Channel playing = noChannel;
    // The channel is taken out of the member before stopSound, which would otherwise silence it
    // through endPlay.
    if (kit_.audio.isPlaying(audioChannel_)) playing = std::exchange(audioChannel_, noChannel);
    stopSound();
    audio_.reset();
    return playing;
}

void ExcerptPlayer::vinylClick() {
    if (diamantMoving() || !audio_) {
        // The button has disabled itself, and nothing else would undo that.
        playButton_.enable();
    } else if (audioPlaying_) {
        pause();
    } else {
        swingOn([this] { resumeAudio(); });
    }
}

void ExcerptPlayer::swingOn(Callback then) {
    audioPlaying_ = true;
    moveDiamant(onTheRecord, [this, then = std::move(then)] {
        playButton_.hide();
        playButton_.enable();
        then();
    });
}

void ExcerptPlayer::resumeAudio() {
    // After the sound has finished there is no channel to resume, so a click on the button starts
    // the excerpt again.
    if (audioChannel_ == noChannel) return playFromStart();
    kit_.audio.resume(audioChannel_);
    vinyl_.resume();
}

void ExcerptPlayer::playFromStart(Millis fadeIn) {
    vinyl_.startRunning(length());
    play({.duration = length(), .fadeIn = fadeIn});
}

void ExcerptPlayer::replayFrom(Millis position) {
    kit_.log("GAME", fmt::format("Replay audio at {:.0f}", position.count()));
    // Plays what is left and a little more: from 4 s in a 10 s excerpt, the play lasts 6.1 s.
    play({.from = position, .duration = length() - position + replayMargin});
}

void ExcerptPlayer::play(const PlayOptions& options) {
    // Drops the earlier play's end callback first, or it could clear the channel of the new one.
    endPlay();
    audioChannel_ = kit_.audio.play(play_, audio_, options, [this](PlayEnd) { soundFinished(); });
    // A play that gets no channel is treated as one that has ended, so the arm lifts and the
    // button returns.
    if (audioChannel_ == noChannel) soundFinished();
}

void ExcerptPlayer::endPlay() {
    play_.cancelAll();
    stopIfStillOn(kit_.audio, audioChannel_, audio_);
    audioChannel_ = noChannel;
}

void ExcerptPlayer::soundFinished() {
    audioChannel_ = noChannel;
    pause();
    vinyl_.stopRunning();
}

void ExcerptPlayer::moveDiamant(double angle, Callback then) {
    move_.cancel();
    move_ = animate(diamant_, {.rotation = angle},
                    {.time = kit_.config.diamantMoveTime, .easing = Easing::InOutCubic}, std::move(then));
}

Millis ExcerptPlayer::length() const {
    return state_.hasLongerPreview() ? kit_.config.audioMaxDuration : kit_.config.audioMinDuration;
}

}  // namespace game
