#include "AllocationCounter.h"
#include "MallocCounter.h"

#include "framework/display/Node.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/TGame.h"
#include "screens/ingame/IngameDialogs.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// The whole game screen in a window: the game, its board and its sidebar,
// with every image and font loaded. Kept for the whole run. The window is
// headless unless THICKET_HEADLESS=0 asks for the real display.
struct GameScreen {
    GameScreen() {
        const char* headless = std::getenv("THICKET_HEADLESS");
        if (!headless || std::string_view(headless) != "0") platform::setHeadless(true);
        platform::initVideo();
        APP::initModule();
        openWindow(1366, 768, 60, 0);
        TRes::instance().LoadImages("images/");
        TRes::instance().LoadFonts();
        game = TGame::create(std::make_unique<IngameDialogs>());
        game->show.raise();
        frames(30);
    }

    // Game time in frames of 16 ms: the updates, then the drawing of the
    // display tree (without presenting it).
    static void frames(int count) {
        TDeltaTime delta;
        delta.dt_ms = 16;
        for (int i = 0; i < count; ++i) {
            APP::update->raise(&delta);
            APP::root->update->raise(&delta);
            APP::root->onDraw(nullptr, nullptr);
        }
    }

    TGame* game = nullptr;
};

GameScreen& screen() {
    static GameScreen* made = new GameScreen(); // kept for the whole benchmark run
    return *made;
}

void allocationsPerIteration(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
}

// Starting a full-size colour level (20 x 15, five colours) from its text:
// decoding, the level reset of every bar, the board and the colour tabs.
void BM_StartLargestColourLevel(benchmark::State& state) {
    GameScreen& s = screen();
    s.game->playLevel(1009, 1);
    for (auto _ : state) {
        s.game->replayLevel();
        state.PauseTiming();
        GameScreen::frames(60); // the entry animation ends
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartLargestColourLevel)->Unit(benchmark::kMicrosecond);

// One frame of a level in play with nothing happening: the lanterns glow,
// the selected colour tab sparkles, the board waits for input.
void BM_GameFrameInPlay(benchmark::State& state) {
    GameScreen& s = screen();
    s.game->playLevel(1009, 1);
    GameScreen::frames(120);
    const std::uint64_t before = AllocationCounter::count();
    for (auto _ : state)
        GameScreen::frames(1);
    allocationsPerIteration(state, before);
}
BENCHMARK(BM_GameFrameInPlay)->Unit(benchmark::kMicrosecond);

// One whole frame of a level in play as the game runs it, shown on the
// screen: input, drawing, presenting and the updates. Counts the heap
// allocations of a frame: `news_per_frame` through operator new (the game's
// own code and the C++ library), `mallocs_per_frame` through malloc in the
// whole process (SDL and the graphics driver included).
void BM_GameFrameShown(benchmark::State& state) {
    GameScreen& s = screen();
    s.game->playLevel(1009, 1);
    GameScreen::frames(120);
    APP::show_every_frame = true;
    // The first seconds shown fill what is kept from frame to frame: the
    // pools of short-lived sprites (a lantern's motes live about a second)
    // and the buffers of the changed areas reach their largest size.
    const auto warm_until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < warm_until)
        APP::frame(false);
    const std::uint64_t news = AllocationCounter::count();
    const std::uint64_t mallocs = MallocCounter::count();
    AllocationCounter::traceIfAsked(true);
    for (auto _ : state)
        APP::frame(false);
    AllocationCounter::traceIfAsked(false);
    state.counters["news_per_frame"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::count() - news), benchmark::Counter::kAvgIterations);
    state.counters["mallocs_per_frame"] = benchmark::Counter(
        static_cast<double>(MallocCounter::count() - mallocs), benchmark::Counter::kAvgIterations);
    APP::show_every_frame = false;
    APP::quit = 0;
}
BENCHMARK(BM_GameFrameShown)->Unit(benchmark::kMicrosecond);

// A fairy call on the largest monochrome level: five fairies fly with their
// sparkle trails and open their cells (2 s of game time per iteration).
void BM_FairyFlight(benchmark::State& state) {
    GameScreen& s = screen();
    for (auto _ : state) {
        state.PauseTiming();
        s.game->playLevel(21, 0);
        s.game->replayLevel();
        GameScreen::frames(60);
        state.ResumeTiming();
        GameModule::sidebar->bar_hints->callFairy(0);
        GameScreen::frames(125);
    }
}
BENCHMARK(BM_FairyFlight)->Unit(benchmark::kMillisecond);

} // namespace
