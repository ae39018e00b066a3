/// A device with the game on it.
#pragma once

#include <memory>

#include "support/harness.hpp"

namespace game {
class App;
struct Settings;
}  // namespace game

namespace support {

class GameHarness : public Harness {
public:
    GameHarness();
    ~GameHarness() override;

    /// The build's settings, to be changed before a launch.
    game::Settings& settings();

    /// Builds the app, sends it the start event and runs its first frame.
    void launch();
    bool running() const { return app_ != nullptr; }
    /// Launches it if it is not running.
    game::App& app();

    /// Ends the run with the exit event.
    void quit();
    /// Ends the run without it.
    void kill();
    /// Quits, if it is running, and launches.
    void restart();

    void switchOff() override;

protected:
    engine::DisplayConfig displayConfig(const engine::DeviceInfo& device) override;

private:
    std::unique_ptr<game::Settings> settings_;
    std::unique_ptr<game::App> app_;
};

}  // namespace support
