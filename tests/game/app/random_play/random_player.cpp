/*
 * Plays at random from a seed, and checks the game's promises along the way. `act` draws one
 * action by weight, lets a random time pass, restarts a game that asked to exit, and then checks
 * the coins and counts what is on screen. Some actions are proofs in themselves: a relaunch
 * compares the saves with what the player owned, and `playOn` may demand that a win can still be
 * reached. `finger_` carries the last touch from one action to the next, and actions may leave it
 * down on purpose.
 */
#include "random_player.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "engine/core/scheduler.hpp"
#include "promises.hpp"
#include "reach.hpp"
#include "support/playing.hpp"

namespace random_play {
namespace {

using namespace std::chrono_literals;
using engine::Millis;
using engine::Object;
using engine::Point;
using Phase = engine::Touch::Phase;

constexpr std::size_t actionsRemembered = 60;
/// Enough for the longest timeout of a request that was left hanging, and a tutorial after it.
constexpr Millis patience = 120s;
/// In milliseconds. A pause is any time up to one of these.
constexpr std::array longestPauses{0, 0, 0, 20, 50, 120, 250, 250, 450, 450, 900, 2500};
// Objects worth counting in `seen_` beside the scenes, slot popups and sheets. They show how far a
// run got and decide nothing.
constexpr std::array landmarks{"coach_mark", "popup_buy",     "tutorial",      "win_popup",
                               "btn_yes",    "btn_use_joker", "loading_popup", "carousel"};

// Climbs to the nearest named ancestor, so that an unnamed part is reported under the name of what
// it belongs to.
std::string describe(Object object) {
    while (object && object.name().empty()) object = object.parent();
    return object.name();
}

}  // namespace

// `surroundings_` and `careful_` are built by their initialisers in the header from `harness_` and
// `random_`, so those two must stay declared before them.
RandomPlayer::RandomPlayer(support::GameHarness& harness, std::uint64_t seed)
    : harness_(harness), random_(seed) {}

// The exit request is dealt with before the checks, because `checkCoins` and `lookAround` need a
// running game.
void RandomPlayer::act() {
    chooseAction();
    pause();
    if (harness_.exitRequested()) restart();
    checkCoins(harness_);
    if (oneIn(200)) harness_.display().draw();
    lookAround();
}

void RandomPlayer::chooseAction() {
    // A minimised game can only be killed or resumed. One that is suspended but still in view gets
    // an ordinary action half the time, so that input during suspension is tried too.
    if (harness_.machine().minimised() || (harness_.machine().suspended() && oneIn(2))) {
        if (oneIn(10)) return kill();
        if (oneIn(10)) letDaysPass();
        note("resume");
        return harness_.resume();
    }

    using Self = RandomPlayer;
    // The weights add up to 1000, so each reads as a chance in a thousand. The total is summed
    // below, so a weight can change without the others being adjusted.
    static constexpr std::array<std::pair<int, void (Self::*)()>, 18> chances{{
        {520, &Self::tapControl},
        {80, &Self::tapAgain},
        {50, &Self::tapAnywhere},
        {30, &Self::holdFinger},
        {30, &Self::liftFinger},
        {50, &Self::drag},
        {10, &Self::wheel},
        {70, &Self::pressBack},
        {8, &Self::shake},
        {12, &Self::suspend},
        {4, &Self::restart},
        {4, &Self::kill},
        {4, &Self::letDaysPass},
        {14, &Self::changeNetwork},
        {5, &Self::changeCatalogue},
        {7, &Self::changeStoreAndAds},
        {90, &Self::playCarefully},
        {12, &Self::playOn},
    }};
    int total = 0;
    for (const auto& [chance, action] : chances) total += chance;
    int drawn = random_.between(1, total);
    for (const auto& [chance, action] : chances) {
        // Takes weights off the draw until it is used up. A draw of 605 leaves 85 after
        // `tapControl` and 5 after `tapAgain`, and falls to `tapAnywhere`. Drawing from 1 gives
        // each action exactly its weight: 520 is the last draw for `tapControl`.
        if ((drawn -= chance) <= 0) return (this->*action)();
    }
}

void RandomPlayer::pause() {
    // Draws a limit first and then a time below it, which favours short pauses: three of the
    // twelve limits are zero. About one pause in 150 may last up to 15 seconds.
    const Millis time(random_.between(0, oneIn(150) ? 15'000 : random_.pick(longestPauses)));
    harness_.advance(time);
    // These checks may wait for a fade, which would spoil a quick series of actions.
    if (time < 400ms) return;
    checkPopupSlot(harness_);
    if (time > 2s) checkMusicStaysInItsPlace(harness_);
}

// The finger is lifted first because `holdFinger` and `drag` can leave it down, and the careful
// player's taps expect a free one. The win must come within `patience` of game time.
void RandomPlayer::proveNotStranded() {
    note("all is well again, and the player heads for a win");
    surroundings_.calmDown();
    liftFinger();
    if (!careful_.winALevel(patience)) throw std::runtime_error("The player cannot get to a win");
    checkSavesDecode(harness_);
}

// Uses a careful player of its own, since the member assumes a working network and would head for
// playlists that cannot load. Afterwards the network stays down one time in four, so that play
// goes on without it.
void RandomPlayer::proveNotStrandedOffline() {
    note("the network goes down, and the player heads for a win");
    harness_.services().setDown(true);
    liftFinger();
    if (!CarefulPlayer(harness_, CarefulPlayer::Network::Offline).winALevel(patience)) {
        throw std::runtime_error("The player cannot get to a win without the network");
    }
    if (!oneIn(4)) harness_.services().setDown(false);
}

void RandomPlayer::tapControl() {
    const Object control = anyControl();
    tapAt(somewhereOn(control), describe(control));
}

// Taps the same spot, not the same object: whatever has moved there since gets the tap.
void RandomPlayer::tapAgain() {
    tapAt(finger_, "again");
}

void RandomPlayer::tapAnywhere() {
    tapAt(anywhere(), "anywhere");
}

// Unlike the harness's own, these let no frame pass, so that two can fall into the same one.
void RandomPlayer::tapAt(Point at, const std::string& what) {
    note(fmt::format("tap {} at {:.0f}, {:.0f}", what, at.x, at.y));
    finger_ = at;
    harness_.display().touch(Phase::Began, at);
    harness_.display().touch(Phase::Ended, at);
}

void RandomPlayer::pressBack() {
    note("back key");
    harness_.machine().key({"back", engine::KeyEvent::Phase::Up});
}

// Half the time the finger simply stays down and the next actions happen under it. Otherwise the
// game is suspended or sent back in the meantime, and has to be resumed before the finger lifts if
// that minimised it.
void RandomPlayer::holdFinger() {
    const Object control = anyControl();
    finger_ = somewhereOn(control);
    note("hold " + describe(control));
    harness_.display().touch(Phase::Began, finger_);
    // What happens under a finger that is still down is the point of holding it.
    if (oneIn(2)) {
        pause();
        oneIn(3) ? suspend() : pressBack();
        pause();
        if (harness_.machine().minimised()) harness_.resume();
        liftFinger();
    }
}

void RandomPlayer::liftFinger() {
    note("lift the finger");
    harness_.display().touch(oneIn(5) ? Phase::Cancelled : Phase::Ended, finger_);
}

// One drag in six ends without lifting, so a later action meets a drag in progress.
void RandomPlayer::drag() {
    const Point from = oneIn(2) ? somewhereOn(anyControl()) : anywhere();
    finger_ = anywhere();
    note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, finger_.x, finger_.y));
    harness_.press(from);
    harness_.slide(finger_, Millis(random_.between(0, 400)));
    if (!oneIn(6)) liftFinger();
}

void RandomPlayer::wheel() {
    note("wheel");
    harness_.wheel(anywhere(), random_.between(-5, 5));
}

void RandomPlayer::shake() {
    note("shake");
    harness_.shake();
}

void RandomPlayer::suspend() {
    note("suspend");
    harness_.suspend();
}

void RandomPlayer::restart() {
    note("restart");
    relaunch(true);
}

void RandomPlayer::kill() {
    note("kill");
    relaunch(false);
}

// The snapshot needs the running game, and the files must be read before `launch` can write to
// them again. A kill is held to the same standard as a quit, so whatever the player owns must
// already be on disk at any moment.
void RandomPlayer::relaunch(bool cleanly) {
    const Belongings belongings = Belongings::of(harness_);
    cleanly ? harness_.quit() : harness_.kill();
    checkSavesDecode(harness_);
    belongings.checkSaved(harness_);
    // The catalogue is asked for news only at a start on a later day.
    if (oneIn(3)) letDaysPass();
    harness_.launch();
}

void RandomPlayer::letDaysPass() {
    // The range reaches below zero, so the clock can also go back by up to twelve hours.
    const int hours = random_.between(-12, 100);
    note(fmt::format("{} hours pass", hours));
    harness_.skipAhead(std::chrono::hours(hours));
}

void RandomPlayer::playCarefully() {
    note("a careful move");
    careful_.move();
}

// The three ways are equally likely: one in three, then half of the rest. The last one ignores
// whether the win came, as up to 12 seconds, or 38 moves, may not be enough.
void RandomPlayer::playOn() {
    if (oneIn(3)) return proveNotStranded();
    if (oneIn(2)) return proveNotStrandedOffline();
    note("the player heads for a win, whatever the network does");
    careful_.winALevel(Millis(random_.between(0, 12'000)));
}

Point RandomPlayer::anywhere() {
    const engine::Display& display = harness_.display();
    return {random_.fraction() * display.width(), random_.fraction() * display.height()};
}

Object RandomPlayer::anyControl() {
    std::vector<Object> controls = controlsWithinReach(harness_.display());
    // The tiles outnumber everything else on their screen.
    if (oneIn(2)) std::erase_if(controls, [](const Object& control) { return describe(control) == "tile"; });
    // With nothing to choose from, the empty object makes `somewhereOn` fall back to any point on
    // the screen.
    return controls.empty() ? Object() : random_.pick(controls);
}

Point RandomPlayer::somewhereOn(const Object& object) {
    if (!object) return anywhere();
    const engine::Bounds area = object.bounds();
    return {std::lerp(area.left, area.right, random_.fraction()),
            std::lerp(area.top, area.bottom, random_.fraction())};
}

// Also called between a quit and the next launch, when hours pass. The time stays blank then, as
// the scheduler is asked only while the game runs.
void RandomPlayer::note(const std::string& action) {
    const std::string time =
        harness_.running() ? fmt::format("{:.0f}", harness_.scheduler().now().count()) : "";
    lastActions_.push_back(fmt::format("{:>8} {}", time, action));
    if (lastActions_.size() > actionsRemembered) lastActions_.pop_front();
    // A crash leaves no chance to list them afterwards.
    if (std::getenv("PELLORA_CONSOLE") != nullptr) fmt::print("{}\n", lastActions_.back());
}

void RandomPlayer::lookAround() {
    ++seen_[support::player::scene(harness_)];
    if (const game::PopupSlot& slot = harness_.app().kit().currentPopUp; !slot.empty()) ++seen_[slot.name()];
    if (const auto* sheet = harness_.machine().sheets().current()) ++seen_["sheet: " + sheet->title];
    for (const Object& object : harness_.display().objects()) {
        if (std::ranges::find(landmarks, object.name()) != landmarks.end() && object.shown()) {
            ++seen_[object.name()];
        }
    }
}

}  // namespace random_play
