/*
 * Counts every global operator new call with one relaxed atomic counter and, while tracing is on,
 * prints the stack of each plain allocation. The new forms share two helpers, allocate and
 * allocateAligned. The throwing forms wrap these in orThrow, and the nothrow forms return null as
 * it comes. count() reads the counter, and traceIfAsked switches tracing only when the environment
 * asks for it.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

// Replacements of the global allocation functions for the whole benchmark
// program. Each one counts and then allocates with malloc / aligned_alloc.

namespace {
// Relaxed order is enough because only the total matters; no other memory is ordered by it.
std::atomic<std::uint64_t> allocations{0};

std::atomic<bool> tracing{false};
// The tracing calls may allocate and so re-enter operator new; this per-thread guard stops that
// inner call from tracing again.
thread_local bool writing_trace = false;

// Writes the calling stack of an allocation to standard error while
// tracing: where a benchmark that should not allocate does.
void traceAllocation() {
    if (!tracing.load(std::memory_order_relaxed) || writing_trace) return;
    writing_trace = true;
    // At most 40 frames are kept, so deeper stacks are cut off.
    void* frames[40];
    const int depth = backtrace(frames, 40);
    static const char kHeader[] = "--- allocation\n";
    // The symbols go straight to descriptor 2 with backtrace_symbols_fd, and only once the header
    // was written.
    if (write(2, kHeader, sizeof kHeader - 1) >= 0) backtrace_symbols_fd(frames, depth, 2);
    writing_trace = false;
}

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    traceAllocation();
    // malloc(0) may return null, which would make the throwing forms fail, so a zero size asks for
    // one byte.
    return std::malloc(size ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // A zero size rounds to zero, so one alignment unit is asked for instead.
    return std::aligned_alloc(align, rounded ? rounded : align);
}

void* orThrow(void* memory) {
    // The throwing forms may not return null, so a failed allocation becomes bad_alloc.
    if (!memory) throw std::bad_alloc();
    return memory;
}
} // namespace

void AllocationCounter::traceIfAsked(bool on) {
    // The variable is read once, at the first call; if it is unset, empty or starts with '0',
    // tracing stays off for the whole run.
    static const bool asked = [] {
        const char* env = std::getenv("TT2_TRACE_ALLOCATIONS");
        return env && *env && *env != '0';
    }();
    if (!asked) return;
    // backtrace() loads its unwinder at the first call, which allocates.
    void* warm[2];
    backtrace(warm, 2);
    tracing = on;
}

std::uint64_t AllocationCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}

// The plain and array forms share allocate, so each new[] counts as one allocation, the same as
// new.
void* operator new(std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new[](std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}

// Every delete form ends in std::free, whichever new produced the block.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Blocks from aligned_alloc are released by std::free too, so the alignment argument goes unused.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
