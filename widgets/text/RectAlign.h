#pragma once

#include <cstdint>

namespace platform {
class Image;
}
class DisplayObject;
class Rectangle;

// Places images, rectangles and display objects by one of nine anchor points.
// The anchor of a w x h box:
//     TOP_LEFT (0, 0)      TOP_MID (w/2, 0)      TOP_RIGHT (w, 0)
//     MID_LEFT (0, h/2)    CENTER (w/2, h/2)     MID_RIGHT (w, h/2)
//     BOTTOM_LEFT (0, h)   BOTTOM_MID (w/2, h)   BOTTOM_RIGHT (w, h)
// NONE (and any unknown code) leaves things as they are. With `snap` set the
// anchor is rounded down to whole pixels, so half-pixel anchors of odd sizes
// do not blur the picture.
class RectAlign {
public:
    static constexpr std::int32_t NONE = -1;
    static constexpr std::int32_t CENTER = 0;
    static constexpr std::int32_t TOP_LEFT = 1;
    static constexpr std::int32_t TOP_MID = 2;
    static constexpr std::int32_t TOP_RIGHT = 3;
    static constexpr std::int32_t MID_LEFT = 4;
    static constexpr std::int32_t MID_RIGHT = 5;
    static constexpr std::int32_t BOTTOM_LEFT = 6;
    static constexpr std::int32_t BOTTOM_MID = 7;
    static constexpr std::int32_t BOTTOM_RIGHT = 8;

    // The anchor of a w x h box; false (and 0, 0) for NONE and unknown codes.
    static bool anchor(std::int32_t code, float w, float h, std::int32_t snap, float& ax,
                       float& ay);

    // Sets the image's handle to its anchor; returns the image.
    static platform::Image* AlignImage(std::int32_t code, platform::Image* image,
                                       std::int32_t snap);
    // AlignImage for the image an object shows (nothing without one).
    static DisplayObject* AlignImageOf(std::int32_t code, DisplayObject* object, std::int32_t snap);
    // Moves the rectangle so that its anchor lies at (x, y); returns it.
    static Rectangle* AlignRect(std::int32_t code, Rectangle* rect, std::int32_t snap, float x,
                                float y);
    // Sets the image's handle so that the image, drawn at the origin of the
    // rectangle's coordinates, sits at the anchor inside the rectangle (its
    // anchor on the rectangle's anchor).
    static platform::Image* AlignImageInsideRect(std::int32_t code, platform::Image* image,
                                                 const Rectangle* rect, std::int32_t snap);
    // Anchors the object at (x, y): the handle of the image it shows (or,
    // for an object without an image, its own handle over its size) is set
    // to the anchor and the object is placed at (x, y).
    static DisplayObject* Align(std::int32_t code, DisplayObject* object, std::int32_t snap,
                                float x, float y);
};
