/*
 * Moves an image's handle to one of nine anchor points of its box, chosen by an alignment code and
 * rounded down to whole pixels.
 */
#include "widgets/buttons/StateAlign.h"

#include "framework/display/DisplayObject.h"
#include "platform/Graphics.h"

#include <cmath>

void alignStateImage(std::int32_t code, DisplayObject* img) {
    if (!img || !img->_img) return;
    const float w = static_cast<float>(img->_img->width());
    const float h = static_cast<float>(img->_img->height());
    float ax = 0, ay = 0;
    // Each code sets the handle as fractions of width and height: 0 (1/2,1/2), 1 (0,0), 2 (1/2,0),
    // 3 (1,0), 4 (0,1/2), 5 (1,1/2), 6 (0,1), 7 (1/2,1), 8 (1,1). A 31x20 image with code 0 gets
    // (15, 10).
    switch (code) {
    case 0:
        ax = w / 2, ay = h / 2;
        break;
    case 1:
        break;
    case 2:
        ax = w / 2;
        break;
    case 3:
        ax = w;
        break;
    case 4:
        ay = h / 2;
        break;
    case 5:
        ax = w, ay = h / 2;
        break;
    case 6:
        ay = h;
        break;
    case 7:
        ax = w / 2, ay = h;
        break;
    case 8:
        ax = w, ay = h;
        break;
    default:
        // Any other code leaves the handle as it was.
        return;
    }
    img->_img->setHandle(std::floor(ax), std::floor(ay));
}
