/*
 * Times one lookup of an embedded level by its path, once per iteration.
 */
#include "platform/Embedded.h"

#include <benchmark/benchmark.h>

static void BM_FindEmbedded(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::findEmbedded("incbin::levels/1001"));
}
BENCHMARK(BM_FindEmbedded);
