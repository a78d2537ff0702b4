#pragma once

#include <cstdint>

class DisplayObject;

// The absolute transform of a display object: its own position, rotation,
// scale and alpha composed with its parent's absolute ones, plus its own
// blend mode and colour. It is what the object draws and is hit-tested with.
class ParentTransform {
public:
    // Composes `obj` with the absolute transform of `parent` (none: the
    // object's own values are taken as they are).
    void calc(const DisplayObject* obj, const DisplayObject* parent);
    // Sends the renderer only the parts of this state that differ from its
    // current state.
    void apply() const;
    // Back to a fresh transform.
    void reset() { *this = ParentTransform(); }

    float _x = 0, _y = 0;
    std::int32_t _blend = 3;
    float _alpha = 1;
    float _r = 255, _g = 255, _b = 255;
    float _handle_x = 0, _handle_y = 0;
    float _scale_x = 1, _scale_y = 1;
    float _image_rotation = 0;
    float _rotation = 0;
    float _sin = 0, _cos = 1;
};
