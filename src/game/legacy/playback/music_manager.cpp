/*
 * Plays a song's excerpt as if on a record player: the tonearm swings on, the label turns while
 * the music sounds, and the arm swings off again. run() advances a phase machine with the frames,
 * and the controls set the phase it goes on from. A play from rest sounds only once the arm has
 * reached the record. The gauge keeps the time, and prepare() loads the song and settles its
 * length, or holds the play back to offer a longer excerpt.
 */
#include "game/legacy/playback/music_manager.hpp"

#include <algorithm>
#include <cmath>

#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/game/scratch.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Seconds longExcerpt = 29.5s;
constexpr Millis resumeGap = 200ms;
constexpr Channel lastResortChannel = 23;

/// The tonearm's angle on the record. It moves by one degree a frame.
constexpr double onRecord = 25;
constexpr double labelDegreesPerFrame = 2;

constexpr Seconds seekMargin = 1ms;

constexpr int playsBeforeOffer = 2;
constexpr int coinsForOffer = 60;

/// With every channel busy, the excerpt still needs one to ask for.
Channel FORCED_CHECK_CHANNEL(Channel found) {
    // Gives channel 23 when none is free, so the play request still names a real channel.
    return found == noChannel ? lastResortChannel : found;
}

}  // namespace

MusicManager::MusicManager(const Toolkit& kit, const Session& session, const Connection& connection,
                           Library& library, Downloader& downloader, LoaderPopup& loadingPopup)
    : Owner(kit.scheduler),
      kit_(kit),
      session_(session),
      connection_(connection),
      library_(library),
      downloader_(downloader),
      loadingPopup_(loadingPopup),
      parts_{.gauge = std::make_unique<Gauge>(kit.scheduler, Point(), 0, Group())} {}

void MusicManager::renew() {
    // Comes before the state is cleared, since silencing needs the channel stored there.
    pause();
    state_ = {};
}

// The arm moves one degree a frame, so from rest it takes 25 frames to reach the record, fewer
// calls if `frames` is above 1.
void MusicManager::run(double frames) {
    switch (state_.phase) {
        case Phase::AtRest:
        case Phase::Suspended:
            break;
        case Phase::SwingingOn:
            if (!swingOn(frames)) break;
            // Set before play(), which may call stop() through prepare(). Set afterwards, it would
            // overwrite the Stopping phase and leave the arm on the record.
            state_.phase = Phase::Playing;
            play();
            break;
        case Phase::Playing:
            gauge().run();
            turnLabel(labelDegreesPerFrame * frames);
            // A play that never sounded has no end to send the tonearm back.
            if (gauge().currentTime > gauge().duration && !kit_.audio.isBusy(state_.currentChannel)) stop();
            break;
        case Phase::Stopping:
            // Unwinds the label in step with the arm: with 90 degrees to undo, it turns back 3.6 a
            // frame and is upright after the arm's 25 frames.
            parts_.turnEffect.setRotation(parts_.turnEffect.rotation() -
                                          frames * effectCompleteTurns_ / onRecord);
            if (swingOff(frames)) pause();
            break;
        case Phase::LiftingOff:
            if (!swingOff(frames)) break;
            parts_.button.setAlpha(1);
            suspend();
            break;
        case Phase::SwingingBack:
            if (swingOn(frames)) resume(gauge().currentTime);
            break;
    }
}

void MusicManager::start() {
    // prepare() can load a song and raise the offer, so it is not reached while the gauge runs.
    if (gauge().running || !prepare()) return;
    state_.phase = Phase::SwingingOn;
    parts_.button.setAlpha(0);
}

void MusicManager::stop() {
    silence();
    // Drops the whole turns, so the label unwinds by less than one: 800 degrees become 80, and -30
    // become 330.
    effectCompleteTurns_ -= 360 * std::floor(effectCompleteTurns_ / 360);
    state_.phase = Phase::Stopping;
    state_.playing = false;
    gauge().paused = false;
    parts_.button.setAlpha(1);
}

// Uses stop() for the sound and the flags, then skips its swing back by straightening the parts
// and overwriting the phase.
void MusicManager::pause() {
    stop();
    gauge().stop();
    straighten();
    effectCompleteTurns_ = 0;
    state_.phase = Phase::AtRest;
}

// A tap while the arm is moving matches no branch and is ignored.
void MusicManager::toggle() {
    if (state_.phase == Phase::AtRest) {
        start();
    } else if (state_.phase == Phase::Playing) {
        silence();
        // run() calls suspend() once the arm is off the record.
        state_.phase = Phase::LiftingOff;
    } else if (state_.phase == Phase::Suspended) {
        parts_.button.setAlpha(0);
        state_.phase = Phase::SwingingBack;
    }
}

void MusicManager::suspend() {
    gauge().paused = true;
    if (!gauge().running) return;
    silence();
    state_.playing = false;
    // resume() goes on from here when it is given no position.
    gauge().stoppedTime = gauge().currentTime;
    state_.phase = Phase::Suspended;
}

void MusicManager::resume(std::optional<Seconds> position) {
    if (resumeGuard_.pending()) return;
    // The task does nothing; while it is pending, further calls within 200 ms are dropped.
    resumeGuard_ = after(resumeGap, [] {});

    gauge().paused = false;
    if (!gauge().running) return;
    const Seconds from = position.value_or(gauge().stoppedTime);
    // Backdates the start so that the time since then equals the position: at moment 100 s,
    // resuming from 12 s gives a start of 88 s.
    gauge().startedMoment = scheduler().now() - from;
    // The exact comparison holds because swingOn() clamps the arm to this very value.
    if (parts_.diamant.rotation() != onRecord) return;

    parts_.button.setAlpha(0);
    playFrom(from);
    state_.phase = Phase::Playing;
}

void MusicManager::silence() {
    kit_.audio.stop(state_.currentChannel);
}

void MusicManager::straighten() {
    parts_.turnEffect.setRotation(0);
    parts_.diamant.setRotation(0);
}

void MusicManager::beginScratch(Point at) {
    suspend();
    state_.previousMove = at;
}

bool MusicManager::scratchTo(Point at) {
    const Seconds from = gauge().currentTime;
    Seconds to = from + calculateMove(at) * seekPerUnit;
    // The move has been measured by now, so previousMove follows the finger even when there is
    // nothing to seek.
    if (!gauge().running) return false;
    // Keeps the position just inside both ends: in an excerpt of 29.5 s, a seek to 31 s lands on
    // 29.499 s, and one below zero on 0.001 s.
    if (to > state_.currDuration) to = state_.currDuration - seekMargin;
    if (to <= 0s) to = seekMargin;

    // Turns by the travel left after clamping, so the label stops where the music does.
    turnLabel((to - from).count() * degreesPerSeekSecond);
    gauge().setTo(to);
    return true;
}

void MusicManager::endScratch() {
    resume(gauge().currentTime);
}

void MusicManager::endLevel() {
    state_.loaded = false;
    gauge().stop();
    ResetDuration();
}

void MusicManager::playWholeTrack() {
    // Leaves the track alone if it is already on the channel, as playing it again would start it
    // over.
    if (!musicHandler_ || kit_.audio.soundOn(state_.currentChannel) == musicHandler_) return;
    kit_.audio.play(musicHandler_, {.channel = state_.currentChannel});
    state_.playing = true;
}

void MusicManager::unload() {
    // The handle is kept; the next prepare() outside the win screen loads the current song anew.
    state_.loaded = false;
    gauge().paused = false;
}

void MusicManager::fullDuration() {
    if (!musicHandler_) return;
    pause();
    state_.currDuration = musicHandler_->length();
    kit_.firstLaunch.previousTime[kit_.firstLaunch.LAST_CATEGORY_PLAYED] = state_.currDuration.count();
    gauge().init(state_.currDuration);
    // On the win screen this makes play() return at once.
    state_.playing = session_.currentSceneName == ScreenTag::Win;
}

void MusicManager::ResetDuration() {
    state_.currDuration = shortExcerpt;
    kit_.firstLaunch.previousTime[kit_.firstLaunch.LAST_CATEGORY_PLAYED] = shortExcerpt.count();
}

bool MusicManager::tonearmMoving() const {
    return phase() != Phase::AtRest && phase() != Phase::Playing && phase() != Phase::Suspended;
}

bool MusicManager::swingOn(double degrees) const {
    const double angle = parts_.diamant.rotation() + degrees;
    parts_.diamant.setRotation(std::min(angle, onRecord));
    // Judged by the angle before clamping: from 24, two degrees give 26, so the arm rests at 25
    // and has arrived.
    return angle >= onRecord;
}

bool MusicManager::swingOff(double degrees) const {
    const double angle = parts_.diamant.rotation() - degrees;
    parts_.diamant.setRotation(std::max(angle, 0.0));
    return angle <= 0;
}

void MusicManager::turnLabel(double degrees) {
    parts_.turnEffect.setRotation(parts_.turnEffect.rotation() + degrees);
    effectCompleteTurns_ += degrees;
}

double MusicManager::calculateMove(Point point) {
    const Point centre = parts_.turnEffect.position();
    // Stores the new point while handing over the old one, so each move is measured from the last.
    return clockwiseTravel(std::exchange(state_.previousMove, point) - centre, point - centre);
}

bool MusicManager::prepare() {
    // The win screen keeps the song that is already loaded.
    if (!state_.loaded && session_.currentSceneName != ScreenTag::Win) {
        if (const Fiche* fiche = library_.currentFiche()) loadMusic(*fiche);
    }

    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int playlist = saved.LAST_CATEGORY_PLAYED;
    if (lookup(saved.NbPlay, playlist) >= playsBeforeOffer && saved.credits >= coinsForOffer &&
        !lookup(saved.IsDurationAsked, playlist)) {
        // Recorded before the signal, so a playlist gets the offer once, after two full plays and
        // with at least 60 coins in hand.
        saved.IsDurationAsked[playlist] = true;
        stop();
        durationOffered.emit();
        return false;
    }
    // Comes after loading, which sets a length of its own that this has to replace.
    if (lookup(saved.UppedDuration, playlist)) state_.currDuration = longExcerpt;
    return true;
}

void MusicManager::loadMusic(const Fiche& fiche) {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int playlist = saved.LAST_CATEGORY_PLAYED;
    const FileRef own = shipped::excerpt(fiche.musicId);
    const bool isShipped = shipped::includes(playlist, fiche) && kit_.files.exists(own);
    musicHandler_ = isShipped ? kit_.audio.loadStream(own) : nullptr;
    // Falls back to the downloaded excerpt when the song is not shipped or its shipped file does
    // not load.
    if (!musicHandler_) musicHandler_ = kit_.audio.loadStream(documents::excerpt(fiche.musicId));

    const auto previous = saved.previousTime.extract(playlist);
    state_.currDuration = previous && previous.mapped() > 1 ? Seconds(previous.mapped()) : shortExcerpt;
    state_.loaded = true;
}

void MusicManager::play() {
    if (state_.playing) return;
    state_.loaded = false;
    if (!prepare()) return;
    // The gauge is launched even after a refusal; run() then sends the arm back when the time is
    // up.
    if (!playFrom(0s) && session_.currentSceneName == ScreenTag::Game) onPlayRefused();
    gauge().init(state_.currDuration);
    gauge().launch();
}

bool MusicManager::playFrom(Seconds position) {
    // A reference, so that a change of channel is stored and silence() stops the right one.
    Channel& channel = state_.currentChannel;
    if (kit_.audio.isBusy(channel)) channel = FORCED_CHECK_CHANNEL(kit_.audio.findFreeChannel());

    state_.playing = true;
    const PlayOptions options{
        .channel = channel, .from = position, .duration = state_.currDuration - position};
    return kit_.audio.play(*this, musicHandler_, options, [this](PlayEnd end) { MusicEnded(end); }) !=
           noChannel;
}

void MusicManager::onPlayRefused() {
    if (!connection_.isReachable) return tellOffline(kit_);
    // The downloader passes over a song that is recorded as being on the device.
    if (Fiche* fiche = library_.currentFiche(); fiche != nullptr && !musicHandler_) fiche->rsc = false;
    loadingPopup_.appearAnimated();
    downloader_.loadOneContent(kit_.firstLaunch.LAST_CATEGORY_PLAYED);
}

void MusicManager::MusicEnded(PlayEnd end) {
    const ScreenTag screen = session_.currentSceneName;
    // A play that was cut short does not count towards the offer made in prepare().
    if (end.completed && screen == ScreenTag::Game) {
        stop();
        ++kit_.firstLaunch.NbPlay[kit_.firstLaunch.LAST_CATEGORY_PLAYED];
    } else if (screen == ScreenTag::Win && state_.currDuration == shortExcerpt && musicHandler_) {
        // The new length no longer equals the short excerpt, which keeps this branch from starting
        // the loop a second time.
        state_.currDuration = musicHandler_->length();
        kit_.audio.play(musicHandler_, {.channel = state_.currentChannel, .loop = true});
    }
}

}  // namespace game::legacy
