/*
 * Leads the player through five overlays, one at a time. PrepareTutorial() builds them all and
 * shows the first; complete() hides what is up and opens the successor of the step it is given.
 * TUTORIAL_FLAG is the state shared with the rest of the game: the last step clears it, and a
 * check on every frame then hides the overlays and destroys them a little later.
 */
#include "game/legacy/popups/tutorial.hpp"

#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/popups/tuto_popup.hpp"
#include "game/screens/game/game_frames.hpp"

namespace game::legacy {
namespace {

using enum TutorialStep;

/// The tapped tile is well on its way by then.
constexpr Millis takeBackDelay = 100ms;
constexpr Millis dimmerFadeOutTime = 50ms;
// No shorter than the longest fade-out in lookOf(), the 150 ms of Play, so an overlay is not
// destroyed halfway through its fade.
constexpr Millis destroyDelay = 150ms;

/// The texts are those of the current tutorial, which counts the steps from 1 to 5.
TutoPopup::Look lookOf(TutorialStep step) {
    switch (step) {
        case Play:
            return {.number = 1,
                    .textKey = "tuto_1",
                    .fadeInTime = 150ms,
                    .fadeOutTime = 150ms,
                    .dimsAtOnce = false};
        case TapLetter:
            // The dimmer outlasts this overlay by the very delay after which TakeBack opens, so
            // the screen does not flash bright between the two.
            return {.number = 2, .textKey = "tuto_2", .darkAfter = takeBackDelay};
        case TakeBack:
            return {.number = 15, .textKey = "tuto_15"};
        case Reveal:
            return {.number = 3, .textKey = "tuto_4", .dimmerFadeOutTime = dimmerFadeOutTime};
        case Remove:
            break;
    }
    return {.number = 4, .textKey = "tuto_5", .dimmerFadeOutTime = dimmerFadeOutTime};
}

}  // namespace

Tutorial::Tutorial(const Toolkit& kit, MusicManager& mManager, const TutorialTargets& targets, Group view)
    : Owner(kit.scheduler), kit_(kit), mManager_(mManager), targets_(targets), view_(std::move(view)) {}

Tutorial::~Tutorial() = default;

void Tutorial::PrepareTutorial() {
    DestroyTutoPopups();
    for (const TutorialStep step : {Play, TapLetter, TakeBack, Reveal, Remove}) build(step);
    overlays_.at(Play)->addFakeVinyl([this] { tutoPlay(); });
    show(Play);

    // A win ends the tutorial too, at whichever step; an overlay left in the slot would block the game.
    everyFrame([this](Millis) {
        if (kit_.firstLaunch.TUTORIAL_FLAG) return;
        // Cancelling comes first, because it would also drop the delayed destruction booked below.
        // It ends this frame check too, so that the destruction is booked once.
        cancelAll();
        hideAll();
        after(destroyDelay, [this] { DestroyTutoPopups(); });
    });
}

void Tutorial::complete(TutorialStep step) {
    // The map is empty before PrepareTutorial() and after the overlays are destroyed, and show()
    // needs its entries.
    if (!kit_.firstLaunch.TUTORIAL_FLAG || overlays_.empty()) return;
    hideAll();
    switch (step) {
        case Play:
            return show(TapLetter);
        case TapLetter:
            after(takeBackDelay, [this] { show(TakeBack); });
            return;
        case TakeBack:
            return show(Reveal);
        case Reveal:
            return show(Remove);
        case Remove:
            kit_.firstLaunch.TUTORIAL_FLAG = false;
            return;
    }
}

bool Tutorial::dismissFirst() {
    if (overlays_.empty() || !overlays_.at(Play)->isOpen()) return false;
    overlays_.at(Play)->hide();
    return true;
}

void Tutorial::build(TutorialStep step) {
    overlays_[step] = std::make_unique<TutoPopup>(kit_, view_, lookOf(step), [this, step] {
        // Closing the first overlay does not advance the tutorial; pressing the fake record does,
        // through tutoPlay().
        if (step != Play) complete(step);
    });
}

void Tutorial::tutoPlay() {
    mManager_.start();
    complete(Play);
}

void Tutorial::show(TutorialStep step) {
    // Tested again because TakeBack arrives after a delay, during which a win may have cleared the
    // flag.
    if (!kit_.firstLaunch.TUTORIAL_FLAG) return;
    hideAll();
    Point origin;
    if (step == Play) origin = gameFrame(kit_, "vinyl_group").position() + TutoPopup::fakeMiddleOffset;
    if (step == TakeBack) origin = targets_.firstSlot();
    overlays_.at(step)->appear(origin, targets_.targetsOf(step));
}

void Tutorial::hideAll() const {
    for (const auto& [step, overlay] : overlays_) overlay->hide();
}

void Tutorial::DestroyTutoPopups() {
    cancelAll();
    overlays_.clear();
}

}  // namespace game::legacy
