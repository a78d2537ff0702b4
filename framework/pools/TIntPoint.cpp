/*
 * Pooled point: Create fills both coordinates, and teardown returns it to PoolOfIntPoint.
 */
#include "framework/pools/TIntPoint.h"

TIntPoint* TIntPoint::Create(float x, float y) {
    TIntPoint* point = PoolOfIntPoint::instance().pop();
    point->_x = x;
    point->_y = y;
    return point;
}

void TIntPoint::teardown() {
    PoolOfIntPoint::instance().push(this);
}
