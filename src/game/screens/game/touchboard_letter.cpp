/*
 * Moves one letter tile between its home on the board and a slot of the rack, and keeps the rack's
 * record of used slots in step. A tap enters through toggle, which checks whether the tile may
 * move, runs the matching callback and hands over to goToRack or goBackHome. inRack_ and
 * rackIndex_ change at the start of a move, not at its end. exportState yields a record from which
 * the constructor rebuilds the tile.
 */
#include "game/screens/game/touchboard_letter.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/foundation/tutorial_step.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/screens/game/rack.hpp"

namespace game {
namespace {

constexpr Millis untouchableTime = 1s;
constexpr Millis flashTime = 400ms;
constexpr double fallHeight = 300;

constexpr Color plainInk{0.25, 0.25, 0.125};
constexpr Color wrongInk{0.6, 0.2, 0.2};
constexpr Color revealedInk{0, 0.6, 0.4};

const LayoutFrame& tileFrame(const Toolkit& kit) {
    return gameFrame(kit, "touchboard_f");
}

}  // namespace

// untouchable_ does nothing when it fires: toggle only asks whether it is still pending, so that
// taps in the tile's first second are ignored.
TouchboardLetter::TouchboardLetter(const Toolkit& kit, const GameState& state, Rack& rack, int index,
                                   const TouchboardLetterState& record, const Group& parent)
    : Owner(kit.scheduler),
      kit_(kit),
      state_(state),
      rack_(rack),
      index_(index),
      value_(record.value),
      untouchable_(after(untouchableTime, [] {})),
      rackIndex_(record.rackIndex),
      removed_(record.removed) {
    draw(parent);
    if (removed_ || !record.inRack) return;

    // The slot gives the place: the record's own may date from the middle of a move, or from another screen
    // size.
    if (record.revealed) {
        reveal(record.rackIndex);
    } else {
        // The slot is claimed here because goToSpot only moves the tile and does not tell the
        // rack.
        rack_.setUsed(record.rackIndex, value_, index_);
        goToSpot(record.rackIndex);
    }
}

void TouchboardLetter::draw(const Group& parent) {
    const LayoutFrame& frame = tileFrame(kit_);
    group_ = Group::create(parent, getPosition());
    group_.setName("tile");
    group_.setVisible(false);
    group_.setScale(kit_.config.touchboard.startScale);

    const Button fond = Button::create(group_, {.box = {0, 0, frame.w, frame.h},
                                                .defaultFile = frame.text("defaultFile"),
                                                .overFile = frame.text("overFile")});
    fond.onRelease(*this, [this] { toggle(); });
    letter_ = Text::create(group_, {.text = value_,
                                    .y = frame.number("labelYOffset", 0),
                                    .font = kit_.fd.getFont(frame.text("font")),
                                    .fontSize = frame.number("fontSize"),
                                    .color = frame.color()});
    letter_.setName("tile_letter");
}

void TouchboardLetter::appear() {
    if (removed_) return;
    group_.setVisible(true);
    // A tile in the rack is already being scaled to its slot by goToSpot, and growing to 1 would
    // work against that.
    if (!inRack_) animate(group_, {.scale = 1}, kit_.config.touchboard.appearTime);
}

void TouchboardLetter::toggle() {
    if (revealed_ || untouchable_.pending() || state_.solved()) return;
    if (inRack_ && tutorialAllows(tutorial_step::takeBack)) {
        toggleHomeCb();
        goBackHome();
    } else if (!inRack_ && tutorialAllows(tutorial_step::placeLetter)) {
        toggleRackCb();
        goToRack();
    }
}

bool TouchboardLetter::tutorialAllows(int step) const {
    return !kit_.profile.tutorial() || kit_.profile.tutorialStep == step;
}

void TouchboardLetter::goToRack() {
    kit_.audio.play(kit_.sounds.popLow);
    const auto slot = rack_.getFreeSpot(value_, index_);
    if (!slot) return;
    goToSpot(*slot);
    rack_.checkIfFull();
}

void TouchboardLetter::goToSpot(int slot) {
    rackIndex_ = slot;
    inRack_ = true;

    const Point at = rack_.position(slot);
    // The tile goes from its own size to the slot's: a tile 100 wide, a slot 60 wide and a
    // rackScale of 0.5 give a scale of 60 / 100 * 0.5 = 0.3.
    const Size from = tileFrame(kit_).size();
    const Size to = gameFrame(kit_, "rack_part").size();
    move({.x = at.x,
          .y = at.y,
          .xScale = to.w / from.w * state_.rackScale,
          .yScale = to.h / from.h * state_.rackScale},
         kit_.config.touchboard.transTime, [this] { group_.setTouchable(true); });
}

void TouchboardLetter::goBackHome() {
    kit_.audio.play(kit_.sounds.rackTap);
    leaveSlot();
    // On its way it takes no tap, and must not catch one that is meant for a tile below it.
    group_.setTouchable(false);
    const Point home = getPosition();
    move({.x = home.x, .y = home.y, .scale = 1}, kit_.config.touchboard.transTime,
         [this] { group_.setTouchable(true); });
}

void TouchboardLetter::reveal(int slot) {
    // The old slot is given up before the new one is claimed: in the other order, a tile revealed
    // in its own slot would release it again.
    leaveSlot();
    revealed_ = true;
    rack_.setUsed(slot, value_, index_, true);
    goToSpot(slot);
    // A flash still running would paint over the green.
    flash_.cancel();
    letter_.setFill(revealedInk);
}

void TouchboardLetter::remove() {
    leaveSlot();
    removed_ = true;
    group_.setTouchable(false);
    move({.y = group_.y() + fallHeight}, kit_.config.touchboard.removeTime,
         [this] { group_.setVisible(false); });
}

void TouchboardLetter::fail() {
    if (revealed_) return;
    flash_.cancel();
    // Lasts 800 ms, from plain ink to red and back, and waits out appearTime first.
    flash_ = interpolate(
        {.time = 2 * flashTime, .delay = kit_.config.touchboard.appearTime, .easing = Easing::ThereAndBack},
        [this](double redness) { letter_.setFill(Utils::lerpColor(plainInk, wrongInk, redness)); });
}

// rackIndex keeps the last slot after the tile has left it, so it counts only together with
// inRack.
TouchboardLetterState TouchboardLetter::exportState() const {
    return {.revealed = revealed_,
            .removed = removed_,
            .inRack = inRack_,
            .rackIndex = rackIndex_,
            .x = group_.x(),
            .y = group_.y(),
            .xScale = group_.xScale(),
            .yScale = group_.yScale(),
            .value = value_};
}

void TouchboardLetter::leaveSlot() {
    // Once the tile is out of the rack, rackIndex_ may name a slot that another tile has taken
    // since, which must not be released.
    if (inRack_) rack_.release(rackIndex_);
    inRack_ = false;
}

void TouchboardLetter::move(const Tween& to, Millis time, Callback done) {
    // The earlier move has to stop first, or both would pull the tile towards different places.
    move_.cancel();
    group_.toFront();
    move_ = animate(group_, to, time, std::move(done));
}

Point TouchboardLetter::getPosition() const {
    const LayoutFrame& frame = tileFrame(kit_);
    // With 7 letters per line, index 9 lies in column 2 of row 1, both counted from 0.
    const int column = index_ % kit_.config.touchboard.lettersPerLine;
    const int row = index_ / kit_.config.touchboard.lettersPerLine;
    return {frame.x + frame.number("x_step") * column, frame.y + frame.number("y_step") * row};
}

}  // namespace game
