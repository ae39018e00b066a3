/// A whole device without a window, on a clock that its user advances, worked as a player would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/stand_ins/file_analytics.hpp"
#include "desktop/system/opener.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/display/display.hpp"
#include "engine/display/text.hpp"
#include "engine/platform.hpp"

namespace desktop {
class DiskFiles;
class LocalServices;
class Machine;
struct Pixels;
}  // namespace desktop

namespace support {

using namespace std::chrono_literals;

/// What the device is like. A change takes effect when it is next switched on.
struct DeviceSetup {
    std::string device = "android-tall";  ///< One of `desktop::deviceNames`.
    std::string locale = "en_GB";
    bool simulator = false;
    std::uint64_t seed = 1;
    engine::Size content{320, 570};  ///< A game chooses its own.
    double pixelScale = 2;           ///< Pixels per content unit.
    /// Changes what the device says of itself.
    std::function<void(engine::DeviceInfo&)> adjust;
    /// In place of the built resources; set it before anything else is done.
    std::optional<std::filesystem::path> resources;
};

/// The device switches itself on at first use. What cannot be done, such as tapping a text that is not
/// shown, throws, and so ends a test with a message that lists what is on screen.
class Harness {
public:
    Harness();
    virtual ~Harness();

    DeviceSetup& setup();
    /// The documents, the calendar, the services and the records outlast this; nothing else does.
    virtual void switchOff();

    desktop::Machine& machine();
    const engine::Platform& platform();
    engine::Scheduler& scheduler() { return platform().scheduler; }
    engine::Display& display() { return platform().display; }
    engine::Group stage() { return display().stage(); }
    engine::Files& files() { return platform().files; }
    engine::Audio& audio() { return platform().audio; }
    /// For a test's own timers and listeners.
    engine::Owner& owner();
    /// These two outlast a run, and can be told how to behave before the first.
    desktop::LocalServices& services();
    desktop::DiskFiles& disk();

    // Time. Requests that the services answer at once are answered between two frames.

    void advance(engine::Millis time);
    void nextFrame();
    /// Says whether the condition came true.
    bool advanceUntil(const std::function<bool()>& condition, engine::Millis limit = 30s);
    /// Moves the calendar only: no timer runs. It starts at noon, local time, on 15 June 2026.
    void skipAhead(std::chrono::seconds time);
    void setCalendar(engine::WallTime moment);
    engine::WallTime calendar() const;

    // Input, through hit testing. A frame passes after each.

    void tap(engine::Point at);
    /// At its centre: whatever lies over it gets the tap instead.
    void tap(const engine::Object& object);
    void tapText(std::string_view text) { tap(findText(text)); }
    void tapImage(std::string_view file) { tap(findImage(file)); }
    void tapNamed(std::string_view name) { tap(findNamed(name)); }
    void press(engine::Point at);
    /// Moves the pressed finger in a straight line, one step a frame.
    void slide(engine::Point to, engine::Millis time = 100ms);
    void release();
    void drag(engine::Point from, engine::Point to, engine::Millis time = 200ms);
    void wheel(engine::Point at, double notches);
    /// "\b" is backspace and "\n" return.
    void type(std::string_view text);
    void pressBack();
    void shake();
    void suspend();
    /// Also the way back from an outside address.
    void resume();

    // What is shown: visible and at least partly within the content area, though perhaps covered.
    // Lists are topmost first, and the finders give the topmost.

    std::vector<std::string> texts();
    bool shows(std::string_view text) { return !allTexts(text).empty(); }
    bool showsPart(std::string_view partOfText);
    /// `file` is the whole name or its last parts: "coin.png" finds "images/coin.png".
    bool showsImage(std::string_view file) { return !allImages(file).empty(); }
    bool showsNamed(std::string_view name) { return !allNamed(name).empty(); }
    engine::Text findText(std::string_view text);
    engine::Image findImage(std::string_view file);
    engine::Object findNamed(std::string_view name);
    std::vector<engine::Text> allTexts(std::string_view text);
    std::vector<engine::Image> allImages(std::string_view file);
    std::vector<engine::Object> allNamed(std::string_view name);

    /// The texts of the alert or stand-in sheet that is up; none when there is none.
    std::vector<std::string> systemTexts();
    /// Presses one of its buttons, and waits for it to go.
    void answerAlert(std::string_view button);

    // What has left the app, over all runs. With $PELLORA_CONSOLE set, console lines are printed too.

    const std::vector<std::string>& consoleLines() const;
    bool printed(std::string_view partOfLine) const;
    const std::vector<desktop::AnalyticsEvent>& analyticsEvents() const;
    /// Of the design events.
    std::vector<std::string> analyticsIds() const;
    const std::vector<std::string>& openedUrls() const;
    const std::vector<engine::Mail>& mails() const;
    /// Frees the console lines, the analytics events and the requests that the services have seen.
    void forgetRecords();
    /// Images of the resources that could not be shown, and console lines about missing assets.
    std::vector<std::string>& missingAssets();
    /// Whether the device can open addresses and mails; by default it can.
    void setBrowserWorks(bool works);
    /// Addresses and mails go to this in place of the device's own way.
    void setOpener(desktop::Opener opener);
    bool exitRequested();

    // The documents, whether the device is on or off.

    const std::filesystem::path& documentsFolder() const;
    bool hasDocument(const std::string& name) const;
    std::optional<std::string> readDocument(const std::string& name) const;
    engine::Json readJson(const std::string& name) const;
    void writeDocument(const std::string& name, std::string_view content);
    void writeJson(const std::string& name, const engine::Json& json);
    void removeDocument(const std::string& name);

    // Pictures. Nothing is drawn unless one is asked for. Include desktop/graphics/pixels.hpp for `pixels`.

    desktop::Pixels pixels();
    engine::Color colorAt(engine::Point content);
    /// Around the pixels within `area` of the frame on show that `finds`, or nothing where it finds none.
    std::optional<engine::Bounds> painted(const engine::Bounds& area,
                                          const std::function<bool(engine::Color)>& finds);
    /// Writes <name>.png into $PELLORA_SCREENSHOTS, or else into screenshots/ of the build folder.
    std::filesystem::path screenshot(const std::string& name);

protected:
    virtual engine::DisplayConfig displayConfig(const engine::DeviceInfo& device);

private:
    void switchOn();
    /// One frame of at most `limit`; gives its length.
    engine::Millis step(engine::Millis limit);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
