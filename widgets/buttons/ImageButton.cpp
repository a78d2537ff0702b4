/*
 * Builds pooled image buttons and takes them apart again. create anchors every state image, then
 * makes a PN_Button plug that uses the button as both its layer and its node. It then points the
 * button's event fields at the plug's events. teardown first reads the images from the plug, then
 * frees the plug with the button, each distinct image, and finally returns the button to its pool.
 */
#include "widgets/buttons/ImageButton.h"

#include "widgets/buttons/OwnedImages.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/text/RectAlign.h"

ImageButton* ImageButton::create(Node* node, DisplayObjectContainer* layer, DisplayObject* out,
                                 DisplayObject* over, DisplayObject* outPressed,
                                 DisplayObject* overPressed, float x, float y, std::int32_t align,
                                 std::int32_t blend, std::int32_t show) {
    ImageButton* button = PoolOfImageButton::instance().pop();
    button->initButton(node, layer);
    button->pos(x, y);
    button->_blend = blend;
    for (DisplayObject* img : {out, over, outPressed, overPressed})
        RectAlign::AlignImageOf(align, img, 1);
    button->_button = PN_Button::Create(button, button, out, over, outPressed, overPressed, 1);
    button->click = &button->_button->click;
    button->_mouse_over = &button->_button->mouse_over;
    button->_mouse_out = &button->_button->mouse_out;
    // Raising show only when requested lets a caller build the button hidden.
    if (show) button->show.raise();
    return button;
}

void ImageButton::teardown() {
    PN_Button* plug = _button;
    _button = nullptr;
    DisplayObject *out = nullptr, *over = nullptr, *outPressed = nullptr, *overPressed = nullptr;
    // The images must be read now, because _pool_clear frees the plug together with its layer.
    if (plug) {
        out = plug->_imgOut, over = plug->_imgOver;
        outPressed = plug->_imgOutPressed, overPressed = plug->_imgOverPressed;
    }
    // Frees the plug too (it goes with its layer, the button).
    _pool_clear();
    // Deduplication matters because one object may serve several states.
    freeStateImages({out, over, outPressed, overPressed});
    PoolOfImageButton::instance().push(this);
}

std::int32_t ImageButton::isMouseOver() {
    // After teardown _button is null, so this reports 0.
    return _button ? _button->_isMouseOver : 0;
}
