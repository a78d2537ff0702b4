#include "AllocationCounter.h"
#include "framework/events/FEvent.h"
#include "framework/pools/FloatPoint.h"
#include "framework/pools/PArray.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {
struct Sink {
    std::int64_t calls = 0;
    std::int32_t onEvent(ObjectFree*, FEvent*) {
        ++calls;
        return 0;
    }
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
}
} // namespace

// One raise to N bound handlers; "per_handler" is the time per handler call.
static void BM_RaiseToHandlers(benchmark::State& state) {
    const auto handlers = static_cast<int>(state.range(0));
    FEvent event{"bench"};
    std::vector<Sink> sinks(handlers);
    for (Sink& sink : sinks)
        event.bind<&Sink::onEvent>(&sink);
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        event.raise();
    reportAllocations(state, before);
    state.counters["per_handler"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(sinks.front().calls);
    event.clear();
    for (FHandler* h = nullptr; (h = event.holdHandler());)
        h->free();
}
BENCHMARK(BM_RaiseToHandlers)->Arg(1)->Arg(10)->Arg(100);

// The life of a handler in steady state: bind, a one-shot push and queue,
// raise, hold through another event's raise, re-attach, raise, free. After
// warm-up the pools and queue arrays have their size: no allocation.
static void BM_SteadyStateHandlerCycle(benchmark::State& state) {
    FEvent event{"bench"}, off{"off"};
    Sink bound[3];
    for (Sink& sink : bound)
        event.bind<&Sink::onEvent>(&sink);
    Sink extra;
    auto cycle = [&] {
        FHandler* handler = event.bind<&Sink::onEvent>(&extra);
        handler->holdWith(&off);
        event.push_<&Sink::onEvent>(&extra);
        event.queue_<&Sink::onEvent>(&extra);
        event.raise();
        off.raise();
        handler->unhold();
        event.raise();
        handler->free();
    };
    for (int i = 0; i < 16; ++i)
        cycle();
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        cycle();
    reportAllocations(state, before);
    benchmark::DoNotOptimize(extra.calls);
    event.clear(); // frees the auto-free handlers bound above
}
BENCHMARK(BM_SteadyStateHandlerCycle);

// Pooled arrays, enumerators and points in steady state.
static void BM_SteadyStatePoolCycle(benchmark::State& state) {
    auto cycle = [] {
        PArray* points = PArray::Strong();
        for (int i = 0; i < 8; ++i)
            points->add(FloatPoint::Create(float(i), 0.0f));
        float sum = 0.0f;
        for (PArrayEnum* walk = points->ObjectEnumerator(); walk->HasNext();)
            sum += static_cast<FloatPoint*>(walk->NextObject())->_x;
        points->Free();
        return sum;
    };
    for (int i = 0; i < 16; ++i)
        cycle();
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        benchmark::DoNotOptimize(cycle());
    reportAllocations(state, before);
}
BENCHMARK(BM_SteadyStatePoolCycle);

// Reference for the counter: one vector built per iteration is one allocation.
static void BM_AllocationCounterReference(benchmark::State& state) {
    const auto before = AllocationCounter::count();
    for (auto _ : state) {
        std::vector<int> values(8);
        benchmark::DoNotOptimize(values.data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_AllocationCounterReference);
