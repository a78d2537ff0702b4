#pragma once

#include <cstdint>

// Counts the calls of the global operator new (every form) in the benchmark
// program, so a benchmark can show that its steady state does not allocate:
//     const auto before = AllocationCounter::count();
//     ... work ...
//     state.counters["allocs_per_iter"] = benchmark::Counter(
//         double(AllocationCounter::count() - before), benchmark::Counter::kAvgIterations);
class AllocationCounter {
public:
    static std::uint64_t count();
    // With TT2_TRACE_ALLOCATIONS=1 in the environment, every allocation
    // between traceIfAsked(true) and traceIfAsked(false) writes its stack to
    // standard error (resolve the addresses with addr2line).
    static void traceIfAsked(bool on);
};
