/// The command line, which only stands in for owning a device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    std::string device;
    std::string locale;
    std::filesystem::path documents;
    bool simulator = false;
};

/// No result when the help or the version was asked for, and printed. Throws `StartError`.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
