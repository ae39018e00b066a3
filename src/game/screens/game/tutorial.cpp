/*
 * Leads a new player through the steps kept in profile.tutorialStep, with a dark overlay and a
 * hint for each in tutoGroup_. The first touch of the record starts the level and asks for a
 * letter; checkTutoRack and checkTutoBack then advance as letters move, and drawTuto6 and
 * drawTuto7 are called from outside to finish. The letter tiles read the same step to decide which
 * taps they accept.
 */
#include "game/screens/game/tutorial.hpp"

#include <algorithm>

#include "game/foundation/tutorial_step.hpp"
#include "game/screens/game/draw_tuto_step.hpp"
#include "game/screens/game/touchboard.hpp"
#include "game/toolkit/scene_filler.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr double launchDimming = 0.7;
// A stored step outside this range still gets a hint: 0 draws hint 1 and 9 draws hint 5.
constexpr int firstHint = 1;
constexpr int lastHint = 5;

const LayoutFrame& screenFrame(const Toolkit& kit, std::string_view name) {
    return kit.layout.findFrame(name, scene_names::game);
}

}  // namespace

Tutorial::Tutorial(const Toolkit& kit, Group view, const SceneFiller& elements, const Touchboard& board)
    : Owner(kit.scheduler), kit_(kit), view_(std::move(view)), elements_(elements), board_(board) {}

bool Tutorial::waitsFor(int step) const {
    return kit_.profile.tutorial() && kit_.profile.tutorialStep == step;
}

void Tutorial::createTutoLaunchButton(Callback startLevel) {
    kit_.log("GAME", "tuto");
    newOverlay();
    darkBg(kit_.display, tutoGroup_, launchDimming);
    const Group record = Group::create(tutoGroup_, screenFrame(kit_, "vinyl_group").position());
    drawRecord(record);

    // The first hint is placed from the record, the others from the screen's corner.
    const int hint = std::clamp(kit_.profile.tutorialStep, firstHint, lastHint);
    drawTutoStep(kit_, hint, hint == firstHint ? record : tutoGroup_);

    const Shape zone = Shape::rect(record, screenFrame(kit_, "vinyl_disc").box(), transparent);
    zone.onTouch(*this, [this, startLevel = std::move(startLevel)](const Touch&) {
        kit_.log("TUTO", "Touch zone");
        clear();
        // The step reads starting while startLevel runs; tutoSecondStep comes after it and
        // replaces that with placeLetter.
        kit_.profile.tutorialStep = tutorial_step::starting;
        startLevel();
        tutoSecondStep();
        return true;
    });
}

void Tutorial::drawRecord(const Group& parent) const {
    const LayoutFrame& disc = screenFrame(kit_, "vinyl_disc");
    const LayoutFrame& playButton = screenFrame(kit_, "vinyl_play_btn");
    uiKit::createImage(screenFrame(kit_, "vinyl_bg"), parent);
    uiKit::createImage(disc, parent);
    Image::create(parent, "images/vinyl_middle.png", disc.box());
    Image::create(parent, playButton.text("defaultFile"), playButton.box());
}

void Tutorial::tutoSecondStep() {
    moveOnTo(tutorial_step::placeLetter);
    // The new overlay darkens the screen, so the board is raised above it; done before moveOnTo,
    // this would have no effect.
    board_.toFront();
}

void Tutorial::checkTutoRack() {
    // moveOnTo changes the step, so the next letter placed does nothing here.
    if (!waitsFor(tutorial_step::placeLetter)) return;
    moveOnTo(tutorial_step::takeBack);
    board_.toFront();
}

void Tutorial::checkTutoBack() {
    if (waitsFor(tutorial_step::takeBack)) drawTuto5();
}

void Tutorial::drawTuto5() {
    moveOnTo(tutorial_step::reveal);
    elements_.element("reveal_btn").toFront();
}

void Tutorial::drawTuto6() {
    moveOnTo(tutorial_step::remove);
    elements_.element("remove_btn").toFront();
}

void Tutorial::drawTuto7() {
    clear();
    kit_.profile.tutorialStep = tutorial_step::over;
    kit_.profile.endTutorial();
    // Saved last, so that the end of the tutorial is stored too.
    kit_.profile.save();
}

/// The hint that asks for a step bears the number of the step before.
void Tutorial::moveOnTo(int step) {
    newOverlay();
    darkBg(kit_.display, tutoGroup_);
    drawTutoStep(kit_, step - 1, tutoGroup_);
    kit_.profile.tutorialStep = step;
}

void Tutorial::newOverlay() {
    // Without this the previous overlay would stay on screen once tutoGroup_ holds the new one.
    clear();
    tutoGroup_ = Group::create(view_);
    tutoGroup_.setName("tutorial");
}

}  // namespace game
