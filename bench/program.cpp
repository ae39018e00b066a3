/*
 * Measures whole processes from the outside, the game and a bare window, on a virtual screen. A
 * launch is timed until the screen is painted, a still screen by the CPU time of the game's
 * process, and memory by its peak in /proc. Where both programs are measured they take turns: one
 * must be gone and the screen empty before the other starts, or the wait for paint would end at
 * once.
 */
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/benchmarks.hpp"
#include "bench/real_game.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::Process;
using support::VirtualScreen;

VirtualScreen fullHdScreen() {
    return VirtualScreen(1920, 1080);
}

std::unique_ptr<Process> bareWindow(const VirtualScreen& screen) {
    const std::vector<std::string> command{PELLORA_BARE_WINDOW, fmt::format("{}", windowSize.w),
                                           fmt::format("{}", windowSize.h)};
    return std::make_unique<Process>(command, std::vector{screen.variable()});
}

/// `start` gives the id of the process, which has used no CPU time before.
Cost untilPainted(const VirtualScreen& screen, const std::function<pid_t()>& start) {
    screen.awaitPainted(false);
    pid_t process = 0;
    const Cost cost = costOf([&] {
        process = start();
        screen.awaitPainted(true);
    });
    // `cost.cpu` is left out, as it holds the work of this process, which does little but wait.
    // The clock of the started one counts from its birth, and is read while it still runs.
    return {cost.elapsed, cpuTimeOf(process)};
}

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        // The kernel counts this in units of 1024 bytes: 100000 there makes 102.4 MB. A process
        // that has gone has no file to read, so the loop ends without a find.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("The measured process has ended");
}

}  // namespace

void launch(benchmark::State& rounds, Table& table) {
    const VirtualScreen screen = fullHdScreen();
    RealGame game(screen);

    Costs ofGame;
    Costs ofBare;
    for ([[maybe_unused]] auto round : rounds) {
        ofGame.push_back(untilPainted(screen, [&] {
            game.launch();
            return game.id();
        }));
        game.kill();
        // Ends with the round, which clears the screen for the game's next launch.
        std::unique_ptr<Process> bare;
        ofBare.push_back(untilPainted(screen, [&] {
            bare = bareWindow(screen);
            return bare->id();
        }));
    }
    table.add("launch to the home screen's first frame / a bare window's", median(ofGame), median(ofBare),
              {Limit::Kind::Times, 2});
}

void stillScreen(benchmark::State& rounds, Table& table) {
    const VirtualScreen screen = fullHdScreen();
    RealGame game(screen);
    game.launch();
    // This also finds the window that `expose` needs below.
    game.openOptions();

    // Both sides run the same loop and differ in the action alone. The CPU time is the game's, so
    // the loop's own work is not in it. `elapsed` stays 0, so that only `cpu` means anything in
    // the result.
    const auto during3Seconds = [&](const std::function<void()>& action) {
        const auto end = std::chrono::steady_clock::now() + 3s;
        const double before = cpuTimeOf(game.id());
        // Twice in a frame, so that no frame goes without.
        for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(engine::frameTime / 2))
            action();
        return Cost{.cpu = cpuTimeOf(game.id()) - before};
    };
    Costs still;
    Costs redrawn;
    for ([[maybe_unused]] auto round : rounds) {
        still.push_back(during3Seconds([] {}));
        redrawn.push_back(during3Seconds([&] { screen.expose(game.window()); }));
        // Lets the last redraw finish, so that it does not count towards the still side of the
        // next round.
        std::this_thread::sleep_for(200ms);
    }
    // If redrawing takes 600 ms of CPU in the three seconds, the still screen may take 60.
    table.add("CPU on the still options screen / redrawn in every frame", median(still).cpu,
              median(redrawn).cpu, "ms", {Limit::Kind::Fraction, 10});
}

void peakMemory(benchmark::State& rounds, Table& table) {
    const VirtualScreen screen = fullHdScreen();
    for ([[maybe_unused]] auto round : rounds) {
        RealGame game(screen);
        game.launch();
        game.playFirstPlaylist();
        // Read before the kill, since the peak goes with the process.
        const double ofGame = peakMegabytes(game.id());
        game.kill();

        screen.awaitPainted(false);
        const auto bare = bareWindow(screen);
        screen.awaitPainted(true);
        table.add("peak memory through a playlist / a bare window", ofGame, peakMegabytes(bare->id()), "MB",
                  {Limit::Kind::MegabytesMore, 60});
    }
}

}  // namespace bench
