#include "AllocationCounter.h"
#include "framework/display/TSprite.h"
#include "framework/events/FEvent.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Scale.h"
#include "framework/tweens/TweenMaker.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int TWEENS = 300;
constexpr std::int32_t FRAME_MS = 16;

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
}

void reportPerTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * TWEENS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// An update event and one sprite per tween.
struct Scene {
    Scene() {
        for (int i = 0; i < TWEENS; ++i)
            sprites.push_back(TSprite::create());
    }
    ~Scene() {
        for (TSprite* sprite : sprites)
            sprite->free();
        update.clear();
    }
    void frame() {
        delta.dt_ms = FRAME_MS;
        update.raise(&delta);
    }

    UpdateEvent update;
    TDeltaTime delta;
    std::vector<TSprite*> sprites;
};

} // namespace

// 300 tweens running at once (moves, fades and scales, eased, looping every
// 30, 40, 50 or 60 frames so restarts are part of the steady state): the cost
// of one frame's update and the allocations per frame. The loop lengths repeat
// together every 600 frames, so the warm-up meets the frame with the most
// restarts (restarts made during a raise wait in a list of the update event
// that grows to the largest number seen).
static void BM_Update300RunningTweens(benchmark::State& state) {
    Scene scene;
    BEase* curves[] = {QuadOut::instance(), SineInOut::instance(), ElasticOut::instance(),
                       BounceOut::instance()};
    std::vector<BTween*> tweens;
    for (int i = 0; i < TWEENS; ++i) {
        TSprite* sprite = scene.sprites[i];
        BEase* ease = curves[i % 4];
        const float sec = static_cast<float>(FRAME_MS * (30 + 10 * (i % 4))) * 0.001f;
        BTween* tween = nullptr;
        switch (i % 3) {
        case 0:
            tween = Move::FromTo(sprite, 0, 0, 300, 200, sec, ease, &scene.update);
            break;
        case 1:
            tween = Alpha::FromTo(sprite, 0, 1, sec, ease, &scene.update);
            break;
        default:
            tween = Scale::fromTo(sprite, 0.5f, 0.5f, 1.5f, 1.5f, sec, ease, &scene.update);
            break;
        }
        tweens.push_back(tween->loop()->run());
    }
    for (int i = 0; i < 1300; ++i)
        scene.frame();
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        scene.frame();
    reportAllocations(state, before);
    reportPerTween(state);
    for (BTween* tween : tweens)
        tween->poolFree();
}
BENCHMARK(BM_Update300RunningTweens);

// Tweens made, run and recycled all the time (button hovers, cell effects):
// each frame a maker builds a pooled sequence of a move and a fade for 10
// sprites in turn; with 0.3 s tweens about 300 tweens are alive at once.
// After warm-up the pools hold enough objects: no allocation per frame.
static void BM_TweenChurn300Alive(benchmark::State& state) {
    Scene scene;
    TweenMaker* maker = TweenMaker::create(&scene.update);
    int next = 0;
    auto frame = [&] {
        for (int i = 0; i < 10; ++i) {
            TSprite* sprite = scene.sprites[next];
            next = (next + 1) % TWEENS;
            maker->target(sprite)
                ->seq()
                ->MoveBy(5, 0, 0.15f, QuadOut::instance())
                ->AlphaTo(0.5f, 0.15f)
                ->x()
                ->run();
        }
        scene.frame();
    };
    for (int i = 0; i < 100; ++i)
        frame();
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        frame();
    reportAllocations(state, before);
    maker->free();
    // Let the tweens still running end and go back to their pools.
    for (int i = 0; i < 40; ++i)
        scene.frame();
}
BENCHMARK(BM_TweenChurn300Alive);
