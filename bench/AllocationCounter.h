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
};
