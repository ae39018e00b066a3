/*
 * Builds the record with its play button and tonearm, and turns taps and drags on them into calls
 * on the `MusicManager`, which owns the playing phase. Touch handlers only act on the manager and
 * set the scratch flags; `run`, called once a frame, then steps the tonearm, reads those flags and
 * cuts the scratch sound when the finger rests. The constructor must have handed over the parts
 * before `run` has anything to move.
 */
#include "game/legacy/playback/record_player.hpp"

#include <cmath>

#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/screens/game/scratch.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game::legacy {
namespace {

constexpr double playButtonShift = 3;

// The test is strict and comes before the count goes up, so the sound is cut on the seventh run in
// a row without a move.
constexpr int framesBeforeSilence = 5;
// A frame of one sixtieth with a move in it adds 1/20 to the timer, so a full unit takes a third
// of a second of scratching.
constexpr double framesPerScratchUnit = 20;

}  // namespace

RecordPlayer::RecordPlayer(const Toolkit& kit, const Session& session, MusicManager& mManager,
                           Sound currRewind, const Group& view, std::function<bool()> covered)
    : Owner(kit.scheduler),
      kit_(kit),
      session_(session),
      mManager_(mManager),
      currRewind_(std::move(currRewind)),
      covered_(std::move(covered)) {
    build(view);
}

void RecordPlayer::build(const Group& view) {
    // A group of its own keeps the gauge, which is drawn anew each frame, under the rest of the screen.
    const Group record = Group::create(view);
    const Point centre = gameFrame(kit_, "vinyl_group").position();
    // Takes only the size from the layer's own frame; the shared centre keeps the layers
    // concentric.
    const auto layer = [&](const char* name) {
        const LayoutFrame& frame = gameFrame(kit_, name);
        Image image =
            Image::create(record, fmt::format("images/{}.png", name), {centre.x, centre.y, frame.w, frame.h});
        image.setName(name);
        return image;
    };
    const Image vinylBack = layer("vinyl_bg");
    layer("vinyl_disc");
    const Image label = layer("vinyl_middle");

    const LayoutFrame& play = gameFrame(kit_, "play_btn");
    const Button button =
        Button::create(record, {.box = {centre.x + playButtonShift, centre.y, play.w, play.h},
                                .defaultFile = "images/play.png",
                                .overFile = "images/play.png"});
    button.setName(play.name);
    button.onRelease(*this, [this] { PlayContent(); });
    playButton_ = button;

    CircleTouchPlay_ = Shape::circle(record, centre, scratchReachShare * play.number("w_touch"), transparent);
    CircleTouchPlay_.setName("CircleTouchPlay");
    tonearm_ = uiKit::createImage(gameFrame(kit_, "diamant_bras"), view);

    // The surface is captured by value, because the list it comes from is gone before the first
    // touch arrives.
    for (const Object& surface : {Object(label), CircleTouchPlay_}) {
        surface.onTouch(*this, [this, surface](const Touch& touch) { return Scratch(surface, touch); });
    }
    label.onTapAt(*this, [this](Point at) {
        similareToDiamFoot(at);
        return false;
    });
    CircleTouchPlay_.onTap(*this, [this] { onDiamFootTouch(); });
    tonearm_.onTap(*this, [this] { onDiamFootTouch(); });

    mManager_.attach({.gauge = std::make_unique<Gauge>(scheduler(), centre, vinylBack.width() / 2, record),
                      .turnEffect = label,
                      .diamant = tonearm_,
                      .button = button});
}

// Starts from rest only; pausing and going on come through taps and `toggle`.
void RecordPlayer::PlayContent() {
    if (mManager_.phase() == MusicManager::Phase::AtRest && !kit_.firstLaunch.TUTORIAL_FLAG)
        mManager_.start();
}

void RecordPlayer::run() {
    const double frames = getDeltaTime();
    mManager_.run(frames);

    if (EVENT_EXIST_ && LAST_EVENT_ > framesBeforeSilence) kit_.audio.stop(scratchChannel());
    // Taking the flag down here makes several moves between two runs count as one frame.
    if (std::exchange(SCRATCH_EXIST_, false)) {
        LAST_EVENT_ = 0;
        ManageScratchTimer(frames);
    } else if (EVENT_EXIST_) {
        ++LAST_EVENT_;
    }
}

bool RecordPlayer::takesGestures() const {
    return !mManager_.tonearmMoving() && kit_.currentPopUp.empty() && !covered_();
}

void RecordPlayer::onDiamFootTouch() {
    if (takesGestures()) mManager_.toggle();
}

void RecordPlayer::similareToDiamFoot(Point at) {
    const Point away = at - playButton_.bounds().centre();
    if (std::abs(away.x) + std::abs(away.y) <= playButton_.width() / 2) onDiamFootTouch();
}

// A scratch opens with a touch that begins on a record not at rest, and ends when the finger lifts
// or leaves the disc. It also ends at the next touch event after a popup opens or the tonearm
// starts to move, as `onRecord` includes `takesGestures`.
bool RecordPlayer::Scratch(const Object& touched, const Touch& touch) {
    const Point at = touched.parent().toLocal(touch.at);
    const Point away = at - CircleTouchPlay_.position();
    const bool onRecord = std::hypot(away.x, away.y) <= CircleTouchPlay_.width() / 2 &&
                          session_.currentSceneName == ScreenTag::Game && takesGestures();

    if (touch.phase == Touch::Phase::Began) {
        if (!onRecord || mManager_.phase() == MusicManager::Phase::AtRest) return false;
        // However fast the finger leaves the record, the scratch must hear of it.
        touched.keepTouch();
        EVENT_EXIST_ = true;
        mManager_.beginScratch(at);
    } else if (!EVENT_EXIST_) {
        return false;
    } else if (touch.phase != Touch::Phase::Moved || !onRecord) {
        // Coming back onto the record does not reopen the scratch; that takes a new touch.
        endScratch();
    } else {
        SCRATCH_EXIST_ = true;
        LAST_EVENT_ = 0;
        // The sound loops, so it is started only on an idle channel; otherwise each move would
        // restart it.
        if (mManager_.scratchTo(at) && !kit_.audio.isBusy(scratchChannel())) {
            kit_.audio.play(currRewind_, {.channel = scratchChannel(), .loop = true});
        }
    }
    return true;
}

void RecordPlayer::endScratch() {
    EVENT_EXIST_ = false;
    kit_.audio.stop(scratchChannel());
    // In any other phase the manager has moved on during the scratch, and is left alone.
    if (mManager_.phase() == MusicManager::Phase::Suspended) mManager_.endScratch();
}

void RecordPlayer::ManageScratchTimer(double frames) const {
    kit_.firstLaunch.SCRATCH_TIMER += frames / framesPerScratchUnit;
}

Channel RecordPlayer::scratchChannel() const {
    return mManager_.currentChannel() + 1;
}

// Each call resets the reading, so call it once a frame: a second call would return about zero. A
// gap of 50 ms gives about 3.
double RecordPlayer::getDeltaTime() {
    const Millis now = scheduler().now();
    return (now - std::exchange(lastReading_, now)) / frameTime;
}

}  // namespace game::legacy
