#pragma once

#include <cstdint>

// Counts every heap allocation of the benchmark process through malloc and
// its kin (calloc, realloc, the aligned forms): the game's own code, the C++
// library, SDL and the graphics driver alike. The counting functions replace
// the C library's for the whole process and hand on to it.
class MallocCounter {
public:
    static std::uint64_t count();
};
