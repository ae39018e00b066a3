/// The command line, which only stands in for owning a device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    std::string device;
    std::string locale;
    std::filesystem::path documents;  ///< Empty for the default.
    bool simulator = false;
};

/// No result when the help or the version was asked for, and printed. Throws `UsageError`.
std::optional<Options> parseOptions(int argc, const char* const* argv);

/// The folder of `--documents`, or the default one in the player's data folder. Throws `StartError` where
/// there is none.
std::filesystem::path savesFolder(const Options& options);

}  // namespace desktop
