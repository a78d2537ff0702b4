/*
 * Computes one of nine anchor points of a box and applies it as an image handle, as a rectangle's
 * position, or as a display object's handle plus position. Every public method goes through anchor
 * and stops when it rejects the code, except Align, which still positions. Each method returns its
 * pointer argument and passes a null one straight back.
 */
#include "widgets/text/RectAlign.h"

#include "framework/display/DisplayObject.h"
#include "framework/pools/Rectangle.h"
#include "platform/Graphics.h"

#include <cmath>

namespace {

// With snap, a width of 7 gives 3 instead of 3.5.
float half(float size, std::int32_t snap) {
    const float value = size * 0.5f;
    return snap ? std::floor(value) : value;
}

} // namespace

bool RectAlign::anchor(std::int32_t code, float w, float h, std::int32_t snap, float& ax,
                       float& ay) {
    // Zeroed first so that a rejected code still leaves the outputs at (0, 0).
    ax = 0;
    ay = 0;
    switch (code) {
    case CENTER:
        ax = half(w, snap), ay = half(h, snap);
        return true;
    case TOP_LEFT:
        return true;
    case TOP_MID:
        ax = half(w, snap);
        return true;
    case TOP_RIGHT:
        ax = w;
        return true;
    case MID_LEFT:
        ay = half(h, snap);
        return true;
    case MID_RIGHT:
        ax = w, ay = half(h, snap);
        return true;
    case BOTTOM_LEFT:
        ay = h;
        return true;
    case BOTTOM_MID:
        ax = half(w, snap), ay = h;
        return true;
    case BOTTOM_RIGHT:
        ax = w, ay = h;
        return true;
    default:
        return false;
    }
}

platform::Image* RectAlign::AlignImage(std::int32_t code, platform::Image* image,
                                       std::int32_t snap) {
    if (!image) return image;
    float ax, ay;
    if (anchor(code, static_cast<float>(image->width()), static_cast<float>(image->height()), snap,
               ax, ay))
        image->setHandle(ax, ay);
    return image;
}

DisplayObject* RectAlign::AlignImageOf(std::int32_t code, DisplayObject* object,
                                       std::int32_t snap) {
    if (object) AlignImage(code, object->_img, snap);
    return object;
}

Rectangle* RectAlign::AlignRect(std::int32_t code, Rectangle* rect, std::int32_t snap, float x,
                                float y) {
    if (!rect) return rect;
    float ax, ay;
    if (anchor(code, rect->width, rect->height, snap, ax, ay))
        rect->set(x - ax, y - ay, rect->width, rect->height);
    return rect;
}

platform::Image* RectAlign::AlignImageInsideRect(std::int32_t code, platform::Image* image,
                                                 const Rectangle* rect, std::int32_t snap) {
    if (!image || !rect) return image;
    float rx, ry, ix, iy;
    if (!anchor(code, rect->width, rect->height, snap, rx, ry)) return image;
    // The code was already accepted for the rectangle, so this call's result needs no check.
    anchor(code, static_cast<float>(image->width()), static_cast<float>(image->height()), snap, ix,
           iy);
    // The image's top-left corner in the rectangle's coordinates.
    const float left = rect->x + rx - ix, top = rect->y + ry - iy;
    // Example: CENTER with a 100 x 40 rectangle at (0, 0) and a 20 x 10 image gives anchors (50,
    // 20) and (10, 5), a top-left of (40, 15) and a handle of (-40, -15).
    image->setHandle(-left, -top);
    return image;
}

DisplayObject* RectAlign::Align(std::int32_t code, DisplayObject* object, std::int32_t snap,
                                float x, float y) {
    if (!object) return object;
    if (object->_img) {
        AlignImage(code, object->_img, snap);
    } else {
        // Without an image the object's own handle shifts it (and its
        // children) by the anchor of its size.
        float ax, ay;
        if (anchor(code, static_cast<float>(object->width()), static_cast<float>(object->height()),
                   snap, ax, ay))
            object->setHandle(ax, ay);
    }
    // The position is set even when the code is rejected, so NONE only moves the object to (x, y).
    object->pos(x, y);
    return object;
}
