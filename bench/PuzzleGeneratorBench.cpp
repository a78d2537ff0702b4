// Time to make one free-play puzzle of the largest size: a monochrome one
// and one with twelve colours. Each iteration takes the next seed, so the
// figures cover pictures that needed many tries as well as lucky ones; the
// median is the figure to compare (targets: 20 ms and 100 ms).

#include "puzzle/generator/PuzzleGenerator.h"

#include <benchmark/benchmark.h>

namespace {

void generateLargest(benchmark::State& state, bool color) {
    PuzzleRequest request;
    request.isColor = color;
    request.width = PuzzleRequest::MAX_WIDTH;
    request.height = PuzzleRequest::MAX_HEIGHT;
    request.colors = color ? PuzzleRequest::MAX_COLORS : 1;
    request.difficulty = static_cast<PuzzleRequest::Difficulty>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(generatePuzzle(request));
        request.seed = (request.seed + 1) % PuzzleRequest::SEED_LIMIT;
    }
}

void BM_GenerateMonochrome20x15(benchmark::State& state) {
    generateLargest(state, false);
}

void BM_GenerateTwelveColours20x15(benchmark::State& state) {
    generateLargest(state, true);
}

} // namespace

BENCHMARK(BM_GenerateMonochrome20x15)
    ->DenseRange(0, 2)
    ->ArgName("difficulty")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GenerateTwelveColours20x15)
    ->DenseRange(0, 2)
    ->ArgName("difficulty")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
