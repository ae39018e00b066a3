/*
 * Registers the benchmarks, runs them and turns the closing table into the exit code. They run
 * inside `RunSpecifiedBenchmarks` and add their rows to one shared table, which is printed last.
 * One that throws leaves a failed row, and the others still run.
 */
#include <array>
#include <cstdlib>
#include <exception>

#include "bench/benchmarks.hpp"

namespace {

struct Entry {
    const char* name;
    void (*run)(benchmark::State&, bench::Table&);
    int rounds;
};

// All the counts are odd, so a median over the rounds is a true middle one.
constexpr auto entries = std::to_array<Entry>({
    {"launch", bench::launch, 15},
    {"game_frame", bench::gameFrame, 9},
    {"minute_of_play", bench::minuteOfPlay, 5},
    {"still_screen", bench::stillScreen, 3},
    {"grid_frame", bench::gridFrame, 9},
    {"next_song", bench::nextSong, 101},
    {"level_start", bench::levelStart, 7},
    {"peak_memory", bench::peakMemory, 1},
    {"long_play", bench::longPlay, 1},
});

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    bench::Table table;
    for (const Entry& entry : entries) {
        // Called after the loop has ended, which the captured references survive: `entry` is an
        // element of a static array, and `table` lives as long as main.
        const auto run = [&](benchmark::State& rounds) {
            try {
                entry.run(rounds, table);
            } catch (const std::exception& error) {
                rounds.SkipWithError(error.what());
                table.addFailure(entry.name);
            }
        };
        benchmark::RegisterBenchmark(entry.name, run)
            ->Iterations(entry.rounds)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    table.print();
    return table.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
