/*
 * Measures play through a long scripted playlist: the real time that a minute of the game takes,
 * the choice of a song among many against fewer, and what is still held after hundreds of levels.
 * The first two time the work; the last takes the heap, the objects and the timers at two points
 * of one run and compares them. The songs have to be served before the game starts at home.
 */
#include <malloc.h>

#include <stdexcept>

#include "bench/bench_game.hpp"
#include "bench/benchmarks.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "engine/core/scheduler.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
namespace player = support::player;

void openLongPlaylist(BenchGame& game, int songs) {
    game.serveSongs(songs);
    game.startAtHome();
    player::openPlaylist(game, BenchGame::longPlaylist);
}

Cost nextSongIn(BenchGame& game) {
    game::Song next;
    // `next` is a local, so the song has to be handed over before `nextLevel` returns; the check
    // below throws if it was not.
    const Cost cost = costOf([&] {
        game.app().gameState().nextLevel(game.owner(), [&](const game::Song& song) { next = song; });
    });
    if (!next) throw std::runtime_error("No song was chosen");
    return cost;
}

double heapKilobytes() {
    // Bytes handed out from the heap plus those in blocks that were mapped on their own. Freed
    // memory that malloc keeps for later is in neither.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e3;
}

struct Holdings {
    double heap = 0;
    double objects = 0;
    double timers = 0;
};

Holdings holdingsAfter(int levels, BenchGame& game) {
    for (int level = 0; level < levels; ++level) {
        player::solve(game);
        game.draw();
        player::continueToNextLevel(game);
        game.draw();
    }
    // What the harness has recorded must go before the heap is read, or it would count as the
    // game's growth.
    game.forgetRecords();
    const auto objects = static_cast<double>(game.display().objects().size());
    return {heapKilobytes(), objects, static_cast<double>(game.scheduler().pendingCount())};
}

}  // namespace

void minuteOfPlay(benchmark::State& rounds, Table& table) {
    constexpr engine::Millis minute = 60s;
    BenchGame game;
    openLongPlaylist(game, 200);

    Costs costs;
    for ([[maybe_unused]] auto round : rounds) {
        const engine::Millis start = game.scheduler().now();
        // The game's clock runs ahead of the real one: at a limit of one part in 60, its minute
        // may take one real second. The last level may overrun the minute, and its cost counts
        // too.
        costs.push_back(costOf([&] {
            while (game.scheduler().now() - start < minute) game.playLevel();
        }));
    }
    table.add("a minute of play without drawing / a minute", median(costs), {minute.count(), minute.count()},
              {Limit::Kind::Fraction, 60});
}

void nextSong(benchmark::State& rounds, Table& table) {
    BenchGame many;
    BenchGame few;
    openLongPlaylist(many, 2000);
    openLongPlaylist(few, 200);

    Costs ofMany;
    Costs ofFew;
    for ([[maybe_unused]] auto round : rounds) {
        ofMany.push_back(nextSongIn(many));
        ofFew.push_back(nextSongIn(few));
    }
    // Ten times the songs may take ten times as long, with a little to spare; work that grew with
    // the square would come to 100 times.
    table.add("choosing the next song and saving, 2000 songs / 200", median(ofMany), median(ofFew),
              {Limit::Kind::Times, 12});
}

void longPlay(benchmark::State& rounds, Table& table) {
    constexpr int early = 50;
    constexpr int late = 500;
    // The counts stop 450 levels apart, which is 90 whole cycles, so the same record is on the
    // screen both times.
    static_assert((late - early) % BenchGame::songCycle == 0, "Both counts must see the same answer");

    for ([[maybe_unused]] auto round : rounds) {
        BenchGame game;
        // 550 songs, so that there is still a next one after level 500.
        game.serveSongs(late + early);
        // What the harness and the graphics driver hold from the start would hide the game's growth.
        game.draw();
        const double others = heapKilobytes();
        game.startAtHome();
        player::openPlaylist(game, BenchGame::longPlaylist);

        const Holdings before = holdingsAfter(early, game);
        const Holdings after = holdingsAfter(late - early, game);
        constexpr Limit limit{Limit::Kind::PercentMore, 5};
        // The start is taken off both sides. With 9000 kB of others, a rise from 10000 to 10060 is
        // 6% of the game's own 1000 and is caught, where the bare totals would show 0.6%.
        table.add("heap after 500 levels / after 50", after.heap - others, before.heap - others, "kB", limit);
        table.add("    display objects", after.objects, before.objects, "", limit);
        table.add("    timers", after.timers, before.timers, "", limit);
    }
}

}  // namespace bench
