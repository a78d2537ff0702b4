#pragma once

#include "framework/input/FMouse.h"

#include <cstdint>

class DisplayObject;

// What the pointer recognisers need of a text field: its box on the screen
// and the display object it is drawn by (whose node delivers the mouse).
class TextFieldBox {
public:
    virtual ~TextFieldBox() = default;

    // The display object of the field, as drawn.
    virtual DisplayObject* fieldObject() = 0;
    virtual float fieldWidth() = 0;
    virtual float fieldHeight() = 0;
    // How the text sits on the field's anchor: 0 centred, 2 right-aligned,
    // anything else left-aligned.
    virtual std::int32_t fieldAlignment() = 0;
    // The anchor in screen pixels: by default the object's absolute position.
    virtual float fieldX();
    virtual float fieldY();
    // The mouse-down event the field listens to: by default its node's.
    virtual NodeMouseEvent* fieldMouseDown();
};
