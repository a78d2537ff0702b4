/*
 * Replaces malloc, calloc, realloc, aligned_alloc, memalign and posix_memalign for the whole
 * process. Each one adds one to a shared atomic counter and then hands the call to glibc's
 * __libc_* entry points. MallocCounter::count reads that counter.
 */
#include "MallocCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own allocator entry points (glibc), which the functions
// below hand on to after counting.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
// Relaxed order is enough: the value is only a tally and orders no other memory.
std::atomic<std::uint64_t> allocations{0};

void counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

std::uint64_t MallocCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t size) {
    counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    counted();
    return __libc_calloc(count, size);
}

// Counted on every call, including calls that shrink or release a block.
void* realloc(void* memory, std::size_t size) {
    counted();
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    counted();
    // The alignment must be a power of two and at least a pointer's size. 24 fails because 24 & 23
    // is 16. The call is still counted, and *memory is left untouched.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = __libc_memalign(alignment, size);
    if (!block && size != 0) return ENOMEM;
    *memory = block;
    return 0;
}

} // extern "C"
