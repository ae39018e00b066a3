/*
 * Moves and colours one tile, which is a button and a text that must travel together. Nearly all
 * movement goes through animateBoth, and the larger moves first call halt, so that no earlier
 * callback can interfere. The flags change when a movement starts, not when it ends: a tile counts
 * as fixed while it is still flying to its slot. The flash is separate from the animations and
 * advances by one colour step for each call of run.
 */
#include "game/legacy/game/letter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/device/device_info.hpp"
#include "game/foundation/foundation.hpp"
#include "game/legacy/game/reveal_stars.hpp"

namespace game::legacy {
namespace {

constexpr Color normalColor{0.25, 0.25, 0.125};
constexpr Color revealedColor{0, 0.6, 0.4};
constexpr Color flashStep{6.0 / 255, -2.0 / 255, -1.0 / 255};

constexpr double letterSize = 24;
/// The tile's face lies above its lip, and so a little above its centre.
constexpr double letterAnchorY = 0.55;

constexpr double popScale = 1.5;
constexpr Millis popTime = 100ms;
constexpr Millis flightOut = 150ms;
constexpr Millis flightHome = 80ms;
constexpr double faint = 0.01;

constexpr double swingAngle = 5;
constexpr Millis swingTime = 65ms;
constexpr int furtherSwings = 5;
constexpr Millis fallTime = 350ms;
constexpr double belowTheScreen = 600;

}  // namespace

double letterYOffset(bool apple, std::string_view systemVersion) {
    constexpr int firstSoundVersion = 7;
    int major = firstSoundVersion;
    // Parsing stops at the first dot, so "6.1.3" gives 6 and, on Apple, an offset of 2. Text
    // without a leading number leaves the 7 in place and gives 0.
    std::from_chars(systemVersion.data(), systemVersion.data() + systemVersion.size(), major);
    return apple && major < firstSoundVersion ? 2 : 0;
}

Letter::Letter(const Foundation& kit, const Group& parent, Box home, int id)
    : Owner(kit.scheduler),
      id_(id),
      origine_(home),
      LETTER_Y_OFFSET_(letterYOffset(kit.config.apple, kit.device.systemVersion)),
      fond_(Button::create(
          parent,
          {.box = home, .defaultFile = "images/letter_normal.png", .overFile = "images/letter_hover.png"})),
      lett_(Text::create(parent, {.font = kit.fd.getFont("cb"), .fontSize = letterSize})) {
    fond_.setName("tile_" + std::to_string(id));
    lett_.setName("letter_" + std::to_string(id));
    lett_.setAnchor(0.5, letterAnchorY);
}

void Letter::init(std::string letter) {
    halt();
    character_ = std::move(letter);
    lett_.setText(character_);
    fixed_ = false;
    usable_ = true;
    revealed_ = false;
    // Follows the reset of revealed_, because endFlash picks the colour from it.
    endFlash();
    animateBoth({.x = origine_.x, .y = origine_.y, .alpha = 1, .scale = 1, .rotation = 0}, 0ms);
}

void Letter::wait() {
    animateBoth({.alpha = 0}, 0ms);
}

void Letter::appear() {
    animateBoth({.alpha = 1}, 0ms);
    // Grows to one and a half times its size and shrinks back, 200 ms in all.
    animateBoth({.scale = popScale}, popTime, [this] { animateBoth({.scale = 1}, popTime); });
}

// `landed` is called without a test, so it must not be empty.
void Letter::flyTo(const Box& slot, Callback landed) {
    halt();
    fixed_ = true;
    moving_ = true;
    toFront();
    animateBoth(fittedTo(slot), flightOut, [this, landed = std::move(landed)] {
        // Cleared before the callback, which then finds the tile at rest and may send it off
        // again.
        moving_ = false;
        landed();
    });
}

void Letter::flyHome() {
    halt();
    fixed_ = false;
    moving_ = true;
    toFront();
    // The uniform scale undoes the separate width and height that fittedTo gave the tile in its
    // slot.
    animateBoth({.x = origine_.x, .y = origine_.y, .scale = 1}, flightHome, [this] { moving_ = false; });
}

void Letter::restoreIn(const Box& slot, bool revealed) {
    // init clears the flags and sends the tile home, so the slot's state has to be set after it.
    init(character_);
    fixed_ = true;
    revealed_ = revealed;
    endFlash();
    animateBoth(fittedTo(slot), 0ms);
}

// `stars` is held by reference until the first fade ends and must live that long; `settled` must
// not be empty.
void Letter::Revealed(const Box& slot, Millis time, RevealStars& stars, Callback settled) {
    halt();
    fixed_ = true;
    revealed_ = true;
    moving_ = true;
    endFlash();
    stars.hide();

    const Tween fitted = fittedTo(slot);
    animateBoth({.alpha = 1, .scale = fitted.xScale}, 0ms);
    animateBoth({.alpha = faint, .yScale = fitted.yScale}, time, [=, this, &stars] {
        // The jump to the slot happens while the tile is almost invisible, and the stars are drawn
        // once it is there.
        moveTo({slot.x, slot.y});
        stars.DrawStars(fond_);
        animateBoth({.alpha = 1}, time, [this, settled] {
            moving_ = false;
            settled();
        });
    });
}

void Letter::Removed(Callback fallen) {
    halt();
    fixed_ = false;
    usable_ = false;
    revealed_ = false;
    toFront();
    // Six swings of 65 ms, from -5 to 5 degrees and back, then a fall of 350 ms: about 740 ms in
    // all.
    bounce(-swingAngle, furtherSwings, std::move(fallen));
}

void Letter::Fall(Millis time, Callback fallen) {
    halt();
    fixed_ = false;
    usable_ = false;
    animateBoth({.y = belowTheScreen}, time, [this, fallen = std::move(fallen)] {
        // Hidden once below the screen; init or enable makes it visible again.
        wait();
        if (fallen) fallen();
    });
}

void Letter::moveTo(Point position) const {
    animateBoth({.x = position.x, .y = position.y}, 0ms);
}

void Letter::toFront() const {
    fond_.toFront();
    lett_.toFront();
}

void Letter::setDest(const Box& target, int steps) {
    // At least one step, so that 0 or a negative count cannot divide by zero. From x 100 to 160 in
    // 3 steps, each moves 20.
    const double count = std::max(steps, 1);
    const Point move{(target.x - fond_.x()) / count, (target.y - fond_.y()) / count};
    destPos_ = target;
    dirVect_ = {.move = move,
                .length = std::hypot(move.x, move.y),
                .xScale = (target.w / origine_.w - fond_.xScale()) / count,
                .yScale = (target.h / origine_.h - fond_.yScale()) / count};
}

void Letter::flash() {
    // A revealed tile starts from the normal colour too; its own green is much stronger and would
    // take more than twice as many frames to fade.
    if (revealed_) changeColor(normalColor);
    flashing_ = true;
}

void Letter::run() {
    if (!flashing_) return;
    const Color now = lett_.fill();
    // Stops before green would drop below zero. From 0.25, at 2/255 a frame, that is after 31
    // colour steps, with red close to full; the next call restores the resting colour.
    if (now.g <= -flashStep.g) return endFlash();
    changeColor({now.r + flashStep.r, now.g + flashStep.g, std::max(0.0, now.b + flashStep.b)});
}

void Letter::enable() {
    usable_ = true;
    animateBoth({.alpha = 1}, 0ms);
}

void Letter::halt() {
    cancelAll();
    // The cancelled callback would have cleared this, so it is done here; otherwise the tile would
    // count as moving for good.
    moving_ = false;
}

void Letter::animateBoth(Tween to, Millis time, Callback done) const {
    animate(fond_, to, time);
    // Only the letter is shifted, and only when the movement sets a height. `to` is a copy, so the
    // caller's values stay as they were.
    if (to.y) *to.y += LETTER_Y_OFFSET_;
    // The callback goes with one of the two animations, so that it runs once.
    animate(lett_, to, time, std::move(done));
}

// Scales are relative to the home size: a tile 40 wide in a slot 30 wide gets 0.75.
Tween Letter::fittedTo(const Box& slot) const {
    return {.x = slot.x, .y = slot.y, .xScale = slot.w / origine_.w, .yScale = slot.h / origine_.h};
}

void Letter::bounce(double angle, int swingsLeft, Callback fallen) {
    animateBoth({.rotation = angle}, swingTime, [=, this] {
        if (swingsLeft > 0) {
            bounce(-angle, swingsLeft - 1, fallen);
        } else {
            Fall(fallTime, fallen);
        }
    });
}

void Letter::changeColor(Color color) const {
    lett_.setFill(color);
}

void Letter::endFlash() {
    flashing_ = false;
    changeColor(revealed_ ? revealedColor : normalColor);
}

}  // namespace game::legacy
