/*
 * Times loading every font into a new resource object, rendering one paragraph into an image in
 * two fonts, and measuring the paragraph's width. The rendering and width benchmarks share one
 * font set, made on first use by loadedFonts and kept for the run. Each rendered image goes back
 * to PoolOfTImage within the same iteration, so later renders can draw on the pool.
 */
#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/TRes.h"
#include "framework/resources/Utf8.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// 200 characters of mixed Latin and Cyrillic text with signs, the way a
// tip or a hint balloon reads.
const std::string PARAGRAPH =
    "Fill the cells so that every row and column matches its clues. \xE2\x84\x96"
    "12: "
    "\xC2\xAB\xD0\x93\xD1\x83\xD1\x81\xD1\x82\xD0\xB8\xD0\xB9 "
    "\xD0\xBB\xD1\x96\xD1\x81\xC2\xBB \xE2\x80\x94 five fairies, five lanterns and "
    "three stars wait for you in every level\xE2\x80\xA6 "
    "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0, \xD0\x87\xD0\xB6\xD0\xB0\xD0\xBA \xD1\x96 "
    "\xD2\x90\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA: good luck! Press F1 now.";

TRes& loadedFonts() {
    // A function-local static, so it is built once, on the first call, and destroyed at exit.
    static std::unique_ptr<TRes> res = [] {
        auto made = TRes::create();
        made->LoadFonts();
        return made;
    }();
    return *res;
}

} // namespace

static void BM_LoadAllFonts(benchmark::State& state) {
    for (auto _ : state) {
        // A new TRes each iteration, so every LoadFonts fills an object that has not loaded fonts
        // before.
        auto res = TRes::create();
        benchmark::DoNotOptimize(res->LoadFonts());
    }
}
BENCHMARK(BM_LoadAllFonts)->Unit(benchmark::kMillisecond);

// One paragraph into an image and back into the pool, in a small and a large font.
static void BM_TextToImageParagraph(benchmark::State& state, const char* key) {
    BitmapFont* font = loadedFonts().font(key);
    // Counted in characters, not bytes: each multi-byte UTF-8 sequence counts as one.
    state.counters["chars"] = utf8Length(PARAGRAPH);
    for (auto _ : state) {
        platform::Image* image = font->TextToImage(PARAGRAPH, -1);
        benchmark::DoNotOptimize(image);
        // Returned to the pool in the same iteration, so the pool does not grow across iterations.
        PoolOfTImage::instance().push(image);
    }
}
// The captured key is handed to the function as its extra argument and names the run.
BENCHMARK_CAPTURE(BM_TextToImageParagraph, dlg_20, "dlg_20")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextToImageParagraph, caption_44, "caption_44")->Unit(benchmark::kMicrosecond);

static void BM_TextWidthParagraph(benchmark::State& state) {
    BitmapFont* font = loadedFonts().font("dlg_20");
    for (auto _ : state)
        benchmark::DoNotOptimize(font->TextWidth(PARAGRAPH));
}
BENCHMARK(BM_TextWidthParagraph);
