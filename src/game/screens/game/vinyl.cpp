/*
 * Spins the record with the excerpt and turns a finger's circling into seeking. Touches go to
 * scratch, which beginScratch opens, turnTo follows, and endScratch or finishSongScratch closes.
 * running_ says that the excerpt is on, touching_ that a finger holds the record and scratching_
 * that this finger has moved; the gauge keeps the position. The owner calls update for the spin
 * and hears of a scratch through the callbacks.
 */
#include "game/screens/game/vinyl.hpp"

#include <cmath>

#include "game/screens/game/game_frames.hpp"
#include "game/screens/game/scratch.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

/// How much wider than the record the gauge is.
constexpr double gaugeMargin = 9;

constexpr Seconds earliestPosition = 10ms;

}  // namespace

Vinyl::Vinyl(const Toolkit& kit, Group group, ScratchCallbacks callbacks)
    : Owner(kit.scheduler),
      kit_(kit),
      masterGroup_(std::move(group)),
      callbacks_(std::move(callbacks)),
      gauge_(kit.scheduler, {}, (gameFrame(kit, "vinyl_bg").w + gaugeMargin) / 2, masterGroup_),
      reach_(gameFrame(kit, "play_btn").number("w_touch") * scratchReachShare),
      lastScratchingSound_(kit.scheduler.now()) {
    kit.audio.setMasterVolume(kit.config.audioVolume);
    circleHitbox_ = Shape::circle(masterGroup_, {}, reach_, transparent);
    circleHitbox_.onTouch(*this, [this](const Touch& touch) { return scratch(touch); });
    disc_ = uiKit::createImage(gameFrame(kit, "vinyl_mid"), masterGroup_);
}

void Vinyl::update(double frames) {
    // A finger that rests without moving has paused the gauge, yet the disc turns on until the
    // first move sets scratching_.
    if (scratching_) return;
    if (running_) disc_.setRotation(std::fmod(disc_.rotation() + frames * kit_.config.vinyl.rotSpeed, 360));
    if (gauge_.running) gauge_.run();
}

void Vinyl::startRunning(Seconds duration) {
    gauge_.init(duration);
    gauge_.launch();
    running_ = true;
}

void Vinyl::pause() {
    letGo();
    running_ = false;
    gauge_.pause();
}

void Vinyl::resume() {
    running_ = true;
    gauge_.resume();
}

void Vinyl::stopRunning() {
    letGo();
    gauge_.stop();
    running_ = false;
}

bool Vinyl::scratch(const Touch& touch) {
    if (!running_) return false;
    const Point at = masterGroup_.toLocal(touch.at);
    if (touch.phase == Touch::Phase::Began) {
        beginScratch(at);
    } else if (!touching_) {
        // The touch began while the record was not running, or pause or stopRunning dropped its
        // scratch.
        return false;
    } else if (touch.phase == Touch::Phase::Cancelled || std::hypot(at.x, at.y) > reach_) {
        endScratch();
    } else if (touch.phase == Touch::Phase::Moved) {
        scratching_ = true;
        turnTo(at);
    } else {
        // Only lifting the finger past the end finishes the song; while it moves, a refused turn
        // just leaves the record where it was.
        turnTo(at) ? endScratch() : finishSongScratch();
    }
    return true;
}

void Vinyl::beginScratch(Point at) {
    // However fast the finger leaves the record, the scratch must hear of it, or the excerpt stays silent.
    circleHitbox_.keepTouch();
    callbacks_.onStart();
    scratchPoint_ = at;
    gauge_.pause();
    touching_ = true;
}

bool Vinyl::turnTo(Point at) {
    const Seconds from = gauge_.getCurrentTime();
    Seconds to = from + calculateMovement(at) * seekPerUnit;
    if (to > gauge_.duration) return false;
    // From 5 s, a movement worth -6 s would give -1 s and is held at 10 ms instead; the disc then
    // turns back by the 4.99 s really sought.
    if (to <= 0s) to = earliestPosition;

    disc_.setRotation(disc_.rotation() + (to - from).count() * degreesPerSeekSecond);
    gauge_.setTo(to);
    playScratchingSounds();
    return true;
}

void Vinyl::endScratch() {
    gauge_.resume();
    letGo();
    callbacks_.onEnd(gauge_.currentTime);
}

void Vinyl::finishSongScratch() {
    // Comes before the callback, which may then start the record again without being undone.
    stopRunning();
    callbacks_.onPastEnd();
}

void Vinyl::letGo() {
    touching_ = false;
    scratching_ = false;
}

double Vinyl::calculateMovement(Point point) {
    return clockwiseTravel(std::exchange(scratchPoint_, point), point);
}

void Vinyl::playScratchingSounds() {
    const Config::Vinyl& settings = kit_.config.vinyl;
    const Millis now = scheduler().now();
    if (now - lastScratchingSound_ <= settings.scratchingSoundsTime) return;
    if (scratchingChannels_ >= settings.scratchingChannels) return;

    if (kit_.audio.play(*this, kit_.sounds.scratch, {}, [this](PlayEnd) { --scratchingChannels_; }) !=
        noChannel) {
        // Counted only once a channel was given, since it is the end of that sound that counts it
        // down.
        ++scratchingChannels_;
        lastScratchingSound_ = now;
    }
}

}  // namespace game
