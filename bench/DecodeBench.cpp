// The cost of decoding every shipped picture and font sheet once: the
// yardstick for the CPU the game may spend from start to its menu.
#include "platform/Embedded.h"
#include "platform/Pixmap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> shippedImages() {
    std::vector<std::string> paths;
    for (const std::string& path : platform::listEmbedded("assets"))
        if (path.ends_with(".png") || path.ends_with(".jpg")) paths.push_back(path);
    return paths;
}

// Decodes (or, with `headerOnly`, sizes) every shipped image once per round.
void decodeAll(benchmark::State& state, bool headerOnly) {
    const std::vector<std::string> paths = shippedImages();
    std::int64_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& path : paths) {
            const auto bytes = platform::findEmbedded(path);
            int width = 0, height = 0;
            if (headerOnly) {
                platform::decodeImageSize(bytes, path, width, height);
            } else {
                const platform::Pixmap decoded = platform::decodeImage(bytes, path);
                width = decoded.width();
                height = decoded.height();
            }
            pixels += std::int64_t(width) * height;
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["images"] = static_cast<double>(paths.size());
    state.counters["MiB_RGBA"] = static_cast<double>(pixels) * 4 / (1 << 20);
}

} // namespace

static void BM_DecodeEveryImageOnce(benchmark::State& state) {
    decodeAll(state, false);
}
BENCHMARK(BM_DecodeEveryImageOnce)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

static void BM_ReadEveryImageHeader(benchmark::State& state) {
    decodeAll(state, true);
}
BENCHMARK(BM_ReadEveryImageHeader)->Unit(benchmark::kMicrosecond);
