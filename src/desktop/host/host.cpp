#include "desktop/host/host.hpp"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "desktop/files/disk_files.hpp"
#include "desktop/host/devices.hpp"
#include "desktop/host/documents_lock.hpp"
#include "desktop/host/input.hpp"
#include "desktop/host/locale.hpp"
#include "desktop/host/machine.hpp"
#include "desktop/host/options.hpp"
#include "desktop/host/refusal_window.hpp"
#include "desktop/host/standard_streams.hpp"
#include "desktop/host/start_error.hpp"
#include "desktop/host/stop_signals.hpp"
#include "desktop/host/window.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/system/stdout_console.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto framePeriod = std::chrono::duration_cast<Clock::duration>(engine::frameTime);
constexpr Clock::duration minimisedPeriod = 100ms;
/// After a stall the game goes on from where it was, rather than leap.
constexpr engine::Millis longestStep = 250ms;

/// Left to itself, the allocator raises the first limit at the first large picture that is freed, and from
/// then on keeps the memory of every later one; and it gives threads arenas of their own, each keeping what
/// was freed in it.
void keepTheHeapSmall() {
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 1);
}

/// Beside the program in the build folder; once installed, in the prefix's share/games, wherever the prefix
/// was moved. Nowhere in share/pellora: installed into ~/.local, that is the default folder of the saves.
fs::path findResources() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const std::array places{program / "resources", program.parent_path() / "share/games/pellora"};
    const auto found = std::ranges::find_if(places, [](const fs::path& place) {
        std::error_code ignored;
        return fs::is_directory(place, ignored);
    });
    if (found == places.end()) {
        throw StartError("missing resources: neither {} nor {} (./play builds them)",
                         {places[0].string(), places[1].string()});
    }
    for (const char* folder : {"fonts", "images", "data", "audio", "songs"}) {
        std::error_code ignored;
        if (!fs::is_directory(*found / folder, ignored)) {
            throw StartError("missing resources: {} (./play builds them)", {(*found / folder).string()});
        }
    }
    return *found;
}

/// Inside the documents, where the lock covers it and the next run clears what a kill left behind.
fs::path freshTemporary(const fs::path& documents) {
    fs::path temporary = documents / ".temporary";
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    fs::create_directory(temporary, ignored);
    return temporary;
}

std::uint64_t freshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

engine::WallTime realCalendar() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void runLoop(Machine& machine, Input& input, const StopSignals& signals) {
    auto previous = Clock::now();
    auto deadline = previous;
    do {
        const bool wasMinimised = machine.minimised();
        input.poll();
        const auto now = Clock::now();
        machine.step(wasMinimised ? 0ms : std::min<engine::Millis>(now - previous, longestStep));
        previous = now;
        if (!machine.minimised()) machine.platform().display.draw();
        deadline = std::max(deadline + (machine.minimised() ? minimisedPeriod : framePeriod), Clock::now());
    } while (!input.closed() && !machine.exitRequested() && !signals.sleepUntil(deadline));
}

void run(const Options& options, const HostedApp& hosted) {
    keepTheHeapSmall();
    const StopSignals signals;
    const fs::path resources = findResources();
    const fs::path documents = savesFolder(options);
    const DocumentsLock lock(documents);
    const engine::DeviceInfo device = describeDevice(options.device, options.locale, options.simulator);
    const engine::DisplayConfig display = hosted.displayConfig(device);

    StdoutConsole console;
    DiskFiles files(resources, documents, freshTemporary(documents));
    // These outlast the window: a browser's idle connection can hold up their stop for a few seconds.
    const LocalServices services(files);
    const Window window(display.content, resources / "images/app_icon.png");
    Machine machine({.device = device,
                     .display = display,
                     .window = window.handle(),
                     .seed = freshSeed(),
                     .calendar = realCalendar,
                     .servicesPort = services.port(),
                     .open = withLocalPages(programOpener(), services.port())},
                    files, console);
    Input input(window, machine);

    const auto app = hosted.create(machine.platform());
    // Only now: a start that fails, the app's own included, says nothing but why. The app may keep a country
    // of its own from an earlier run.
    const std::string country = hosted.country ? hosted.country(app.get()) : device.country;
    if (const auto told = unfollowedLocale(options.locale, country)) tell(*told);
    machine.start();
    runLoop(machine, input, signals);
    machine.exit();
}

}  // namespace

int runHost(int argc, const char* const* argv, const HostedApp& app) {
    keepStandardStreamsOpen();
    std::optional<Options> options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::exception& mistake) {
        tell(mistake.what());
        return EXIT_FAILURE;
    }
    if (!options) return EXIT_SUCCESS;

    try {
        run(*options, app);
        return EXIT_SUCCESS;
    } catch (const NoDisplay& refusal) {
        tell(refusal.what());
    } catch (const std::exception& refusal) {
        tell(refusal.what());
        // Started from a menu, the player has no terminal to read.
        showRefusal(refusal, parseLocale(options->locale).value_or(Locale{}).language);
    }
    return EXIT_FAILURE;
}

}  // namespace desktop
