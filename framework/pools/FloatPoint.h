/*
 * Declares a pooled float point. Create sets both coordinates, and Add2 moves the point in place
 * and returns it so calls can chain.
 */
#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

// A pooled 2D point with float coordinates.
class FloatPoint : public ObjectFree {
public:
    static FloatPoint* Create(float x = 0.0f, float y = 0.0f);

    FloatPoint* Add2(float dx, float dy) {
        _x += dx;
        _y += dy;
        return this;
    }
    void teardown() override;

    float _x = 0.0f;
    float _y = 0.0f;
};

using PoolOfFloatPoaint = Pool<FloatPoint>;
