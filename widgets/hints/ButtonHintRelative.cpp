/*
 * Pooled hint whose position is worked out each time it is placed: the button's position in the
 * layer's coordinates plus the stored offset. Create wires the button and sprite, keeps (x, y) as
 * the offset and (dx, dy) as the slide, and teardown clears the hint before returning it to the
 * pool.
 */
#include "widgets/hints/ButtonHintRelative.h"

#include "widgets/buttons/Button.h"
#include "widgets/hints/LayerPosition.h"

ButtonHintRelative* ButtonHintRelative::Create(Button* button, TSprite* sprite, float x, float y,
                                               float dx, float dy, DisplayObjectContainer* layer) {
    ButtonHintRelative* hint = PoolOfButtonHintRelative::instance().pop();
    hint->wireHint(button, sprite, layer, x, y);
    hint->_rel_x = x;
    hint->_rel_y = y;
    hint->_dx = dx;
    hint->_dy = dy;
    return hint;
}

void ButtonHintRelative::placeSprite() {
    float bx = 0, by = 0;
    positionIn(_target, _layer, bx, by);
    _x = bx + _rel_x;
    _y = by + _rel_y;
}

void ButtonHintRelative::teardown() {
    clearHint();
    PoolOfButtonHintRelative::instance().push(this);
}
