/*
 * teardown pushes the point back without resetting it, so Create sets both coordinates.
 */
#include "framework/pools/FloatPoint.h"

FloatPoint* FloatPoint::Create(float x, float y) {
    FloatPoint* point = PoolOfFloatPoaint::instance().pop();
    point->_x = x;
    point->_y = y;
    return point;
}

void FloatPoint::teardown() {
    PoolOfFloatPoaint::instance().push(this);
}
