#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

// The result of a won level: its number (1..60 monochrome, 1001..1100
// colour, 0 for a free puzzle) and the stars left (0..3). The payload of
// GameEvents::level_complete; the raiser frees it after the raise.
class TLevelScore : public ObjectFree {
public:
    static TLevelScore* create(std::int32_t level, std::int32_t stars);
    void teardown() override;

    std::int32_t level = 0;
    std::int32_t stars = 0;
};

using PoolOfTLevelScore = Pool<TLevelScore>;
