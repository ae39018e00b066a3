/*
 * Builds the whole simulated device around the scheduler and the display, and drives it one frame
 * at a time. The loop calls `step` with the time that has passed, and sound, scheduled callbacks
 * and web traffic move on in that order. Two separate reasons can suspend the game, a minimised
 * window and a dialog that sends the player away, and time stands still while either holds.
 * Without a window, the same parts run with a renderer of a given size and with sound that goes to
 * memory.
 */
#include "desktop/host/machine.hpp"

#include <cmath>
#include <optional>

#include "desktop/audio/open_al_audio.hpp"
#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/devices.hpp"
#include "desktop/stand_ins/file_analytics.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "desktop/stand_ins/stand_in_game_network.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "desktop/system/stored_notifications.hpp"
#include "desktop/system/window_dialogs.hpp"
#include "desktop/web/curl_web.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/system_events.hpp"
#include "engine/display/scene_manager.hpp"

namespace desktop {

using engine::Lifecycle;

namespace {

engine::DeviceInfo withId(const MachineSetup& setup, engine::Files& files) {
    engine::DeviceInfo device = setup.device;
    // The setup's description comes without an id, so the one kept in the documents is added to a
    // copy.
    device.deviceId = deviceId(files, setup.seed);
    return device;
}

SdlRenderer makeRenderer(const MachineSetup& setup, const engine::Files& files) {
    if (setup.window != nullptr) return {setup.window, files};
    const auto pixels = [&](double length) {
        // Rounded to the nearest pixel rather than cut off: a length of 333 at a scale of 1.5 is
        // 499.5 and gives 500.
        return static_cast<int>(std::lround(length * setup.pixelScale));
    };
    return {pixels(setup.display.content.w), pixels(setup.display.content.h), files};
}

}  // namespace

// Members are built in the order in which they are declared, whatever the initialiser list says,
// and destroyed in reverse. Each one that takes another has to stand below it: `sheets` needs
// `display` and `device`, `notifications` needs `dialogs` and `events`, and `platform` takes
// nearly everything and so comes last. The flags stand first, so they are set before the dialogs
// receive callbacks that change them.
struct Machine::Parts {
    Parts(const MachineSetup& setup, engine::Files& files, engine::Console& console)
        : scheduler(setup.calendar),
          random(setup.seed),
          device(withId(setup, files)),
          renderer(makeRenderer(setup, files)),
          display(scheduler, renderer, files, setup.display),
          audio(files, console, setup.window ? OpenAlAudio::Output::Speakers : OpenAlAudio::Output::Memory),
          web(scheduler, files, setup.servicesPort),
          sheets(display, device.language),
          dialogs(scheduler, sheets, dialogsHost(setup.open)),
          notifications(scheduler, files, dialogs, events),
          analytics(scheduler, files, device),
          store(scheduler, sheets, files, setup.seed),
          ads(scheduler, sheets),
          socialNetwork(scheduler, sheets),
          scenes(display),
          platform{scheduler, random, display, scenes,        events,     device,
                   console,   files,  web,     audio,         dialogs,    notifications,
                   analytics, store,  ads,     socialNetwork, gameNetwork} {}

    // The callbacks hold `this`, so a Parts must stay at one address for as long as the dialogs
    // live. `Machine` sees to that by keeping it on the heap.
    WindowDialogs::Host dialogsHost(const Opener& open) {
        return {.suspend = [this] { setSuspension(away, true); },
                .resume =
                    [this] {
                        outsideFor.reset();
                        setSuspension(away, false);
                    },
                .exit = [this] { exitRequested = true; },
                .open =
                    [this, open](const std::string& address) {
                        // The count starts from zero before the opener runs, and a further address
                        // starts it afresh. It ends when the dialogs resume the game or when
                        // `step` runs out of patience.
                        outsideFor = engine::Millis{};
                        return open(address);
                    }};
    }

    bool suspended() const { return minimised || away; }

    // `reason` is either `minimised` or `away`, changed in place. The game hears only of changes
    // in the two taken together: if the window is minimised while the player is away, no second
    // Suspend goes out, and restoring it brings no Resume until `away` is lifted too.
    void setSuspension(bool& reason, bool holds) {
        const bool before = suspended();
        // Set before the event goes out, so that a listener that asks already finds the new state.
        reason = holds;
        if (suspended() == before) return;
        events.lifecycle.emit(suspended() ? Lifecycle::Suspend : Lifecycle::Resume);
        if (suspended()) audio.hold();
    }

    bool minimised = false;
    bool away = false;
    bool focused = true;
    bool exitRequested = false;
    /// How long the window has kept the focus since an outside address was opened.
    std::optional<engine::Millis> outsideFor;

    engine::Scheduler scheduler;
    engine::Random random;
    engine::SystemEvents events;
    engine::DeviceInfo device;
    SdlRenderer renderer;
    engine::Display display;
    OpenAlAudio audio;
    CurlWeb web;
    SheetQueue sheets;
    WindowDialogs dialogs;
    StoredNotifications notifications;
    FileAnalytics analytics;
    StandInStore store;
    StandInAds ads;
    StandInSocialNetwork socialNetwork;
    StandInGameNetwork gameNetwork;
    engine::SceneManager scenes;
    engine::Platform platform;
};

Machine::Machine(const MachineSetup& setup, engine::Files& files, engine::Console& console)
    : parts_(std::make_unique<Parts>(setup, files, console)) {}

// Defaulted here rather than in the class, because the unique_ptr can delete a Parts only where
// that type is complete.
Machine::~Machine() = default;

const engine::Platform& Machine::platform() const {
    return parts_->platform;
}

void Machine::step(engine::Millis elapsed) {
    // This and the count below come before the test for suspension, because the game is usually
    // suspended while the player is away, and they could otherwise never end the wait.
    parts_->dialogs.checkHandovers();
    // Time without the focus is not counted, but losing it does not reset the count either. A
    // window that keeps the focus long enough suggests that nothing opened in front of it.
    if (parts_->outsideFor && parts_->focused) {
        *parts_->outsideFor += elapsed;
        if (*parts_->outsideFor >= focusPatience) {
            // Reset first, so that the wait is given up once and not again on each later frame.
            parts_->outsideFor.reset();
            parts_->dialogs.stopWaiting();
        }
    }
    if (suspended()) return;

    // Sound first: what this frame's callbacks start has not been playing for `elapsed`.
    parts_->audio.update(elapsed);
    parts_->scheduler.advance(elapsed);
    // Asked a second time because a callback that has just run may have suspended the game.
    if (!suspended()) parts_->web.poll();
}

void Machine::start() {
    parts_->events.lifecycle.emit(Lifecycle::Start);
}

void Machine::exit() {
    parts_->events.lifecycle.emit(Lifecycle::Exit);
}

bool Machine::exitRequested() const {
    return parts_->exitRequested;
}

bool Machine::suspended() const {
    return parts_->suspended();
}

bool Machine::minimised() const {
    return parts_->minimised;
}

void Machine::setMinimised(bool minimised) {
    parts_->setSuspension(parts_->minimised, minimised);
}

void Machine::setFocused(bool focused) {
    // Only a change from unfocused counts as coming back. `focused` starts out true, so the first
    // focus event of a new window does not.
    const bool regained = focused && !parts_->focused;
    parts_->focused = focused;
    if (regained && parts_->outsideFor) parts_->dialogs.comeBack();
}

void Machine::key(const engine::KeyEvent& event) {
    const bool backReleased = event.key == "back" && event.phase == engine::KeyEvent::Phase::Up;
    // A sheet takes the keys first, then the text field, and the game gets what is left. While
    // either of the first two is there, every key but Back is dropped.
    if (parts_->sheets.current() != nullptr) {
        // Back acts on its release. If the press already closed the sheet, the release that
        // follows would go on to the game as a Back of its own.
        if (backReleased) parts_->sheets.backKey();
    } else if (parts_->display.keyboardTaken()) {
        if (backReleased) parts_->display.releaseKeyboard();
    } else if (!suspended()) {
        parts_->events.key.emit(event);
    }
}

void Machine::shake() {
    if (!suspended()) parts_->events.shake.emit();
}

SdlRenderer& Machine::renderer() {
    return parts_->renderer;
}

OpenAlAudio& Machine::audio() {
    return parts_->audio;
}

CurlWeb& Machine::web() {
    return parts_->web;
}

SheetQueue& Machine::sheets() {
    return parts_->sheets;
}

WindowDialogs& Machine::dialogs() {
    return parts_->dialogs;
}

StoredNotifications& Machine::notifications() {
    return parts_->notifications;
}

FileAnalytics& Machine::analytics() {
    return parts_->analytics;
}

StandInStore& Machine::store() {
    return parts_->store;
}

StandInAds& Machine::ads() {
    return parts_->ads;
}

StandInSocialNetwork& Machine::socialNetwork() {
    return parts_->socialNetwork;
}

StandInGameNetwork& Machine::gameNetwork() {
    return parts_->gameNetwork;
}

}  // namespace desktop
