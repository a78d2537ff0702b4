/*
 * Declares IntRect with position and size as int32 fields. Instances come from PoolOfIntRect
 * through Create and go back through free(), which runs teardown.
 */
#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// A pooled rectangle with whole-number position and size.
class IntRect : public ObjectFree {
public:
    static IntRect* Create(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

    std::string toString() const;
    void teardown() override;

    std::int32_t _x = 0;
    std::int32_t _y = 0;
    std::int32_t _w = 0;
    std::int32_t _h = 0;
};

using PoolOfIntRect = Pool<IntRect>;
