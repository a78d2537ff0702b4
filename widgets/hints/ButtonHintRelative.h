#pragma once

#include "framework/pools/Pool.h"
#include "widgets/hints/HintPopup.h"

// A prebuilt sprite that pops up beside a button like a ButtonHint: it is
// placed at the button's position (in the layer's coordinates, taken when it
// shows) plus (x, y).
class ButtonHintRelative : public HintPopup {
public:
    // The sprite is owned by the hint from now on; (dx, dy) is the slide.
    static ButtonHintRelative* Create(Button* button, TSprite* sprite, float x, float y, float dx,
                                      float dy, DisplayObjectContainer* layer);

    void teardown() override;

    Button*& _target = _button;
    TSprite*& _hint = _back;
    // The offset from the button.
    float _rel_x = 0, _rel_y = 0;

protected:
    void placeSprite() override;
};

using PoolOfButtonHintRelative = Pool<ButtonHintRelative>;
