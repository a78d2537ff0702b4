/*
 * Composes a display object's local transform with its parent's absolute one, and pushes the
 * result to the renderer with only the calls whose state has changed.
 */
#include "framework/display/ParentTransform.h"

#include "framework/display/DisplayObject.h"
#include "platform/Graphics.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
}

void ParentTransform::calc(const DisplayObject* obj, const DisplayObject* parent) {
    if (parent) {
        const ParentTransform& p = parent->_abs;
        // The parent's scale applies before its rotation.
        const float x = obj->_x * p._scale_x;
        const float y = obj->_y * p._scale_y;
        // Example: a parent at (100,50) with scale 2 and rotation 0 (cos 1, sin 0), and a child at
        // (10,5) with handle (0,0), gives (120,60).
        _x = x * p._cos - y * p._sin + p._x - obj->_handle_x;
        _y = x * p._sin + y * p._cos + p._y - obj->_handle_y;
        _alpha = obj->_alpha * p._alpha;
        _image_rotation = p._rotation - obj->_image_rotation;
        // Example: a parent at 30 degrees and a child at 10 give 20.
        const float rotation = p._rotation - obj->_rotation;
        // Sine and cosine are kept while the rotation stays the same.
        if (rotation != _rotation) {
            _rotation = rotation;
            _sin = std::sin(rotation * kRadiansPerDegree);
            _cos = std::cos(rotation * kRadiansPerDegree);
        }
        _scale_x = obj->_scale_x * p._scale_x;
        _scale_y = obj->_scale_y * p._scale_y;
    } else {
        _x = obj->_x;
        _y = obj->_y;
        _alpha = obj->_alpha;
        _image_rotation = obj->_image_rotation;
        _rotation = obj->_rotation;
        // The object's own cached sine and cosine are copied, not recomputed from its rotation.
        _sin = obj->_sin;
        _cos = obj->_cos;
        _scale_x = obj->_scale_x;
        _scale_y = obj->_scale_y;
    }
    // Blend mode and colour are never inherited.
    _blend = obj->_blend;
    _r = static_cast<float>(obj->_r);
    _g = static_cast<float>(obj->_g);
    _b = static_cast<float>(obj->_b);
    _handle_x = obj->_handle_x;
    _handle_y = obj->_handle_y;
}

void ParentTransform::apply() const {
    if (platform::getBlend() != _blend) platform::setBlend(_blend);
    if (platform::getAlpha() != _alpha) platform::setAlpha(_alpha);
    // The colour channels are cut to ints before they are compared, so 254.7 and 254 count as
    // equal.
    const int r = static_cast<int>(_r), g = static_cast<int>(_g), b = static_cast<int>(_b);
    int cr = 0, cg = 0, cb = 0;
    platform::getColor(cr, cg, cb);
    if (cr != r || cg != g || cb != b) platform::setColor(r, g, b);
    float sx = 1, sy = 1;
    platform::getScale(sx, sy);
    // Rotation and scale are set together when either one differs; handles and image rotation are
    // not sent here.
    if (sx != _scale_x || sy != _scale_y || platform::getRotation() != _rotation) {
        platform::setRotation(_rotation);
        platform::setScale(_scale_x, _scale_y);
    }
}
