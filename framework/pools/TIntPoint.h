#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

// A pooled 2D point for grid positions. Its coordinates are floats like
// FloatPoint's; callers store whole numbers in them.
class TIntPoint : public ObjectFree {
public:
    static TIntPoint* Create(float x = 0.0f, float y = 0.0f);

    TIntPoint* Add2(float dx, float dy) {
        _x += dx;
        _y += dy;
        return this;
    }
    void teardown() override;

    float _x = 0.0f;
    float _y = 0.0f;
};

using PoolOfIntPoint = Pool<TIntPoint>;
