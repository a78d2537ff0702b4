// Frames per second drawing 600 textured quads. Headless (software renderer)
// unless THICKET_HEADLESS=0 is set with a display, where the accelerated
// renderer is used (vsync makes that figure the refresh rate at most).
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

static void BM_Draw600Quads(benchmark::State& state) {
    const char* env = std::getenv("THICKET_HEADLESS");
    if (!env) platform::setHeadless(true);
    if (!platform::initVideo() || !platform::openGraphics(1024, 768, 0, 60)) {
        state.SkipWithError("no graphics");
        return;
    }
    platform::Pixmap tile(38, 38);
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 38; ++x)
            tile.writePixel(x, y, 0xFF000000u | (x * 6 << 16) | (y * 6 << 8) | 0x80);
    auto image = platform::Image::create(tile, 0, 0, 0,
                                         platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE);
    int i = 0;
    for (auto _ : state) {
        platform::pumpEvents();
        platform::cls();
        for (int q = 0; q < 600; ++q) {
            platform::setRotation(static_cast<float>((q * 7 + i) % 360));
            platform::setAlpha(0.5f + (q % 5) * 0.1f);
            platform::drawImage(*image, static_cast<float>(20 + (q % 30) * 33),
                                static_cast<float>(20 + (q / 30) * 36));
        }
        platform::flip();
        ++i;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(platform::rendererName());
    platform::closeGraphics();
}
BENCHMARK(BM_Draw600Quads)->Unit(benchmark::kMillisecond)->UseRealTime();
