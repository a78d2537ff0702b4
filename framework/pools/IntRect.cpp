/*
 * Create sets all four fields of a popped rectangle. toString prints them, for example "IntRect{
 * x:1 y:2 w:3 h:4 }". teardown pushes the rectangle back as it is.
 */
#include "framework/pools/IntRect.h"

#include <string>

IntRect* IntRect::Create(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    IntRect* rect = PoolOfIntRect::instance().pop();
    rect->_x = x;
    rect->_y = y;
    rect->_w = w;
    rect->_h = h;
    return rect;
}

std::string IntRect::toString() const {
    return "IntRect{ x:" + std::to_string(_x) + " y:" + std::to_string(_y) +
           " w:" + std::to_string(_w) + " h:" + std::to_string(_h) + " }";
}

void IntRect::teardown() {
    PoolOfIntRect::instance().push(this);
}
