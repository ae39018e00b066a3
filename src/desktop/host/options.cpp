/*
 * Turns the command line into `Options`, and those into the folder for the saves. `parseOptions`
 * fills in the defaults first, then CLI11 overwrites them in place, so an option that is not given
 * keeps its default. It ends in one of three ways: options to run with, nothing once help or
 * version is printed, or a `UsageError`. `savesFolder` looks at the environment only when no
 * folder was named.
 */
#include "desktop/host/options.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "desktop/host/devices.hpp"
#include "desktop/host/locale.hpp"
#include "desktop/host/start_error.hpp"

namespace desktop {
namespace {

// CLI11 reads an empty string as acceptance and any other text as the reason for refusing the
// value.
std::string checkLocale(const std::string& name) {
    return parseLocale(name) ? "" : name + " is not a locale such as fr_FR";
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options{.device = std::string(defaultDevice), .locale = systemLocale()};
    std::string documents;

    CLI::App app("Pellora: hear a tune, spell its name.", "pellora");
    app.set_version_flag("--version", "Pellora " PELLORA_VERSION);
    app.add_option("--device", options.device, "The phone or tablet to stand in for")
        ->check(CLI::IsMember(deviceNames()))
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option("--locale", options.locale, "Language and country, such as fr_FR (default: the system's)")
        ->check(checkLocale)
        ->type_name("LOCALE");
    app.add_option("--documents", documents, "Where the saves are kept (default: your data folder)")
        ->type_name("DIR");
    app.add_flag("--simulator", options.simulator, "Tell the game that it runs in a simulator");
    app.footer("The mouse is the finger, Escape the back key and S a shake.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it has to be caught first; `exit` then prints
        // the help or the version.
        app.exit(request);
        return {};
    } catch (const CLI::ParseError& error) {
        throw UsageError(std::string(error.what()) + " (see --help)");
    }
    options.documents = documents;
    return options;
}

std::filesystem::path savesFolder(const Options& options) {
    if (!options.documents.empty()) return options.documents;
    // A relative folder would be taken from wherever the game was started, and the saves from another
    // place would seem lost.
    const char* data = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data the saves go to /data/pellora. Unset, empty or relative, it gives
    // way to HOME.
    if (data != nullptr && *data == '/') return std::filesystem::path(data) / "pellora";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return std::filesystem::path(home) / ".local/share/pellora";
    throw StartError("HOME is not set to a full path; name a folder for the saves with --documents", {});
}

}  // namespace desktop
