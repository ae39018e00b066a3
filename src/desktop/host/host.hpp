/// Runs an app in a desktop window, from the command line to the exit status.
#pragma once

#include <functional>
#include <memory>

#include "engine/device/device_info.hpp"
#include "engine/display/display.hpp"
#include "engine/platform.hpp"

namespace desktop {

struct HostedApp {
    std::function<engine::DisplayConfig(const engine::DeviceInfo&)> displayConfig;
    /// What it gives is kept until the app has had its exit event.
    std::function<std::shared_ptr<void>(const engine::Platform&)> create;
};

/// A failure is one line on the standard error and a status other than 0.
int runHost(int argc, const char* const* argv, const HostedApp& app);

}  // namespace desktop
