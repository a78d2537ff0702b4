/*
 * Runs a four-state button on a pooled plug. It holds the layer and the four state images.
 * PressPlug's state changes call showState, which makes the matching image the layer's only state
 * child. hitTest checks an optional hit image and rectangle, or else the layer. clearPlug empties
 * the fields before the plug returns to PoolOfPN_Button.
 */
#include "widgets/buttons/PN_Button.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/Rectangle.h"
#include "framework/shell/APP.h"
#include "widgets/buttons/ShowState.h"

PN_Button* PN_Button::Create(DisplayObjectContainer* layer, Button* node, DisplayObject* imgOut,
                             DisplayObject* imgOver, DisplayObject* imgOutPressed,
                             DisplayObject* imgOverPressed, std::int32_t pixelPerfect) {
    PN_Button* plug = PoolOfPN_Button::instance().pop();
    plug->_init(layer, node, imgOut, imgOver, imgOutPressed, imgOverPressed, pixelPerfect);
    return plug;
}

void PN_Button::_init(DisplayObjectContainer* layer, Button* node, DisplayObject* imgOut,
                      DisplayObject* imgOver, DisplayObject* imgOutPressed,
                      DisplayObject* imgOverPressed, std::int32_t pixelPerfect) {
    _layer = layer;
    _imgOut = imgOut;
    _imgOver = imgOver;
    _imgOutPressed = imgOutPressed;
    _imgOverPressed = imgOverPressed;
    wirePlug(node, pixelPerfect, layer);
    // Showing the state right after wiring gives the layer its picture before any input arrives.
    showState();
}

void PN_Button::SetHitImage(platform::Image* img, const Rectangle* rect) {
    _hit_img = img;
    // The rectangle is copied, so the caller's rectangle need not outlive the plug.
    _hit_rect.reset(rect ? rect->copy() : nullptr);
}

void PN_Button::clearPlug() {
    // The base state is cleared first, then this plug's own references.
    PressPlug::clearPlug();
    _hit_rect.reset();
    _hit_img = nullptr;
    _imgOut = _imgOver = _imgOutPressed = _imgOverPressed = nullptr;
    _layer = nullptr;
}

void PN_Button::pushToPool() {
    PoolOfPN_Button::instance().push(this);
}

std::int32_t PN_Button::hitTest() {
    // A pointer outside the plug, or a layer with no parent, never hits.
    if (!pointerInside() || !_layer->parent) return 0;
    const float x = APP::mouse->x, y = APP::mouse->y;
    if (_hit_img)
        return _layer->hitTestImgPoint(_hit_img, x, y, _pixelPerfect, 0.25f, _hit_rect.get());
    return _layer->hitTestPoint(x, y, _pixelPerfect);
}

void PN_Button::showState() {
    if (_isPressed)
        showOnly(_isMouseOver ? _imgOverPressed : _imgOutPressed);
    else
        showOnly(_isMouseOver ? _imgOver : _imgOut);
}

void PN_Button::hideStates() {
    showOnly(nullptr);
}

ObjectFree* PN_Button::outData() {
    return _layer;
}

void PN_Button::showOnly(DisplayObject* img) {
    // Only images parented to _layer are removed, and the one being shown is skipped. So when
    // states share one object, changing between those states leaves it in place.
    for (DisplayObject* state : {_imgOut, _imgOver, _imgOutPressed, _imgOverPressed})
        if (state && state != img && state->parent == _layer) state->remove();
    showStatePicture(_layer, img);
}
