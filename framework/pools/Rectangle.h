#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <string>

// A pooled rectangle with float position and size.
class Rectangle : public ObjectFree {
public:
    static Rectangle* Create(float x, float y, float w, float h);

    Rectangle* set(float x_, float y_, float w, float h) {
        x = x_;
        y = y_;
        width = w;
        height = h;
        return this;
    }
    // Widens each component on its own: the smaller x and y, the larger width
    // and height. This is not the box enclosing both rectangles.
    Rectangle* AddBounds(const Rectangle* other);
    Rectangle* copy() const { return Create(x, y, width, height); }
    std::string toString() const;
    void teardown() override;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

using PoolOfRectangle = Pool<Rectangle>;
