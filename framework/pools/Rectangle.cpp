/*
 * Pooled float rectangle: Create takes one from PoolOfRectangle and fills it through set, and
 * teardown gives it back.
 */
#include "framework/pools/Rectangle.h"

#include "framework/pools/NumberText.h"

#include <algorithm>

Rectangle* Rectangle::Create(float x, float y, float w, float h) {
    return PoolOfRectangle::instance().pop()->set(x, y, w, h);
}

Rectangle* Rectangle::AddBounds(const Rectangle* other) {
    x = std::min(x, other->x);
    y = std::min(y, other->y);
    width = std::max(width, other->width);
    height = std::max(height, other->height);
    return this;
}

// Formats each field with numberText in the order x, y, width, height.
std::string Rectangle::toString() const {
    return "Rectangle{ x:" + numberText(x) + " y:" + numberText(y) + " w:" + numberText(width) +
           " h:" + numberText(height) + " }";
}

void Rectangle::teardown() {
    PoolOfRectangle::instance().push(this);
}
