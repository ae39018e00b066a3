/// The benchmarks. Each iteration is a round that measures both sides, so that they share the machine's mood.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/table.hpp"

namespace bench {

// In the harness.

void gameFrame(benchmark::State& rounds, Table& table);
void gridFrame(benchmark::State& rounds, Table& table);
void levelStart(benchmark::State& rounds, Table& table);
void minuteOfPlay(benchmark::State& rounds, Table& table);
void nextSong(benchmark::State& rounds, Table& table);
void longPlay(benchmark::State& rounds, Table& table);

// Of the real program.

void launch(benchmark::State& rounds, Table& table);
void stillScreen(benchmark::State& rounds, Table& table);
void peakMemory(benchmark::State& rounds, Table& table);

}  // namespace bench
