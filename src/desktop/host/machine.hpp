/// The device that an app runs on: every part of `engine::Platform`, and the app's lifecycle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "desktop/system/opener.hpp"
#include "engine/device/device_info.hpp"
#include "engine/display/display.hpp"
#include "engine/platform.hpp"

struct SDL_Window;

namespace engine {
struct KeyEvent;
}

namespace desktop {

class CurlWeb;
class FileAnalytics;
class OpenAlAudio;
class SdlRenderer;
class SheetQueue;
class StandInAds;
class StandInGameNetwork;
class StandInSocialNetwork;
class StandInStore;
class StoredNotifications;
class WindowDialogs;

struct MachineSetup {
    engine::DeviceInfo device;  ///< The machine fills in its id.
    engine::DisplayConfig display;
    SDL_Window* window = nullptr;  ///< With none, pictures and sound go into memory.
    double pixelScale = 1;         ///< Of the pictures in memory.
    std::uint64_t seed = 0;
    std::function<engine::WallTime()> calendar;
    int servicesPort = 0;
    Opener open;
};

class Machine {
public:
    /// How long the app stays suspended for an outside address that never takes the focus.
    static constexpr engine::Millis focusPatience{3000};

    Machine(const MachineSetup& setup, engine::Files& files, engine::Console& console);
    ~Machine();

    const engine::Platform& platform() const;

    /// One frame, without drawing. While the app is suspended its clock, sound and requests stand still.
    void step(engine::Millis elapsed);

    /// These send the app its start and exit events.
    void start();
    void exit();
    bool exitRequested() const;

    /// The app is suspended while it is minimised or the player is away, and is told only of changes.
    bool suspended() const;
    bool minimised() const;
    void setMinimised(bool minimised);
    /// Regaining the focus is coming back from an outside address.
    void setFocused(bool focused);

    /// A sheet, or a text field that holds the keyboard, comes before the app.
    void key(const engine::KeyEvent& event);
    void shake();

    SdlRenderer& renderer();
    OpenAlAudio& audio();
    CurlWeb& web();
    SheetQueue& sheets();
    WindowDialogs& dialogs();
    StoredNotifications& notifications();
    FileAnalytics& analytics();
    StandInStore& store();
    StandInAds& ads();
    StandInSocialNetwork& socialNetwork();
    StandInGameNetwork& gameNetwork();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
