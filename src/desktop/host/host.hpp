/// Runs an app in a desktop window, from the command line to the exit status.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/device_info.hpp"
#include "engine/display/display.hpp"
#include "engine/platform.hpp"

namespace desktop {

struct HostedApp {
    std::function<engine::DisplayConfig(const engine::DeviceInfo&)> displayConfig;
    /// What it gives is kept until the app has had its exit event.
    std::function<std::shared_ptr<void>(const engine::Platform&)> create;
    /// The country, in upper case, whose prices and offers the app uses; by default the device's.
    std::function<std::string(const void* app)> country;
};

/// A failure is one line on the standard error and a status other than 0; a start refused after the options
/// were read is told in a window as well, where one can be shown.
int runHost(int argc, const char* const* argv, const HostedApp& app);

}  // namespace desktop
