#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// The result of a won free-play puzzle, the payload of
// GameEvents::free_puzzle_complete: the puzzle's code (or, for a puzzle read
// from a file, its file name), its kind and size, the stars left (0..3) and,
// for a puzzle from a file, the key its best stars are kept under. The
// raiser frees it after the raise.
class FreePuzzleScore : public ObjectFree {
public:
    static FreePuzzleScore* create(const std::string& puzzle, bool from_file, std::int32_t width,
                                   std::int32_t height, std::int32_t stars);
    void teardown() override;

    std::string puzzle;
    bool from_file = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stars = 0;
    bool color = false;
    std::string key; // a puzzle from a file only
};

using PoolOfFreePuzzleScore = Pool<FreePuzzleScore>;
