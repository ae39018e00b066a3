/*
 * Puts the game's app on the simulated device, creating it at launch and dropping it whenever the
 * device goes off, while the settings outlast every run.
 */
#include "support/game_harness.hpp"

#include <stdexcept>

#include "desktop/host/machine.hpp"
#include "game/app/app.hpp"
#include "game/foundation/display_config.hpp"
#include "game/foundation/settings.hpp"

namespace support {

GameHarness::GameHarness() : settings_(std::make_unique<game::Settings>(game::buildSettings())) {}

GameHarness::~GameHarness() = default;

game::Settings& GameHarness::settings() {
    return *settings_;
}

void GameHarness::launch() {
    if (running()) throw std::logic_error("The game is already running");
    app_ = std::make_unique<game::App>(platform(), settings());
    // The app has to get its start event before its first frame.
    machine().start();
    nextFrame();
}

game::App& GameHarness::app() {
    if (!running()) launch();
    return *app_;
}

void GameHarness::quit() {
    if (running()) machine().exit();
    switchOff();
}

void GameHarness::kill() {
    switchOff();
}

void GameHarness::restart() {
    quit();
    launch();
}

void GameHarness::switchOff() {
    // The app was built on the machine's platform, so it goes before the machine does.
    app_.reset();
    Harness::switchOff();
}

engine::DisplayConfig GameHarness::displayConfig(const engine::DeviceInfo& device) {
    return game::displayConfigFor(device);
}

}  // namespace support
