/*
 * Implements an on/off switch on top of PressPlug's press and hover handling. create pops a pooled
 * plug, and _init sets the state and the eight images, then wires the plug with the layer as
 * `free_with`, so freeing the layer frees the plug. PressPlug calls back into hitTest, showState,
 * hideStates, releasedOver and outData. selectImage picks one image from `_ON`, `_isPressed` and
 * `_isMouseOver` and takes the others off the layer. releasedOver applies the toggle limit, and
 * setValue changes the state from outside.
 */
#include "widgets/buttons/PN_SwitchBtn.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/input/AppMouse.h"
#include "framework/shell/APP.h"
#include "widgets/buttons/Button.h"
#include "widgets/buttons/ShowState.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

PN_SwitchBtn* PN_SwitchBtn::create(DisplayObjectContainer* layer, Button* node, std::int32_t on,
                                   const std::array<DisplayObject*, 8>& images,
                                   std::int32_t pixelPerfect) {
    PN_SwitchBtn* plug = PoolOfPN_SwitchBtn::instance().pop();
    plug->_init(layer, node, on, images, pixelPerfect);
    return plug;
}

void PN_SwitchBtn::_init(DisplayObjectContainer* layer, Button* node, std::int32_t on_now,
                         const std::array<DisplayObject*, 8>& images, std::int32_t pixelPerfect) {
    on.init();
    off.init();
    _layer = layer;
    // The state is kept as 0 or 1, so the `now == _ON` comparison in setValue works for any
    // nonzero input.
    _ON = on_now ? 1 : 0;
    _toggle_limit = -1;
    _toggle_while_limit = 0;
    // images() lists these in a different order, but it is only iterated, so the order there does
    // not matter.
    _imgOnOut = images[0], _imgOnOvr = images[1], _imgOnOutP = images[2], _imgOnOvrP = images[3];
    _imgOfOut = images[4], _imgOfOvr = images[5], _imgOfOutP = images[6], _imgOfOvrP = images[7];
    wirePlug(node, pixelPerfect, layer);
    selectImage();
}

std::array<DisplayObject*, 8> PN_SwitchBtn::images() const {
    return {_imgOnOvr, _imgOnOut, _imgOnOvrP, _imgOnOutP,
            _imgOfOvr, _imgOfOut, _imgOfOvrP, _imgOfOutP};
}

void PN_SwitchBtn::clearPlug() {
    PressPlug::clearPlug();
    on.free();
    off.free();
    _imgOnOvr = _imgOnOut = _imgOnOvrP = _imgOnOutP = nullptr;
    _imgOfOvr = _imgOfOut = _imgOfOvrP = _imgOfOutP = nullptr;
    _layer = nullptr;
    _ON = 0;
}

void PN_SwitchBtn::pushToPool() {
    PoolOfPN_SwitchBtn::instance().push(this);
}

// ui_out carries the layer, not the plug.
ObjectFree* PN_SwitchBtn::outData() {
    return _layer;
}

std::int32_t PN_SwitchBtn::hitTest() {
    if (!pointerInside() || !_layer->parent) return 0;
    return _layer->hitTestPoint(APP::mouse->x, APP::mouse->y, _pixelPerfect);
}

// Example: on, pressed, with the pointer gone out gives `_imgOnOutP`; off, not pressed, hovered
// gives `_imgOfOvr`.
void PN_SwitchBtn::selectImage() {
    DisplayObject* shown;
    if (_ON)
        shown = _isPressed ? (_isMouseOver ? _imgOnOvrP : _imgOnOutP)
                           : (_isMouseOver ? _imgOnOvr : _imgOnOut);
    else
        shown = _isPressed ? (_isMouseOver ? _imgOfOvrP : _imgOfOutP)
                           : (_isMouseOver ? _imgOfOvr : _imgOfOut);
    for (DisplayObject* img : images())
        if (img && img != shown && img->parent == _layer) img->remove();
    showStatePicture(_layer, shown);
}

void PN_SwitchBtn::hideImage() {
    if (!_layer) return;
    for (DisplayObject* img : images())
        if (img && img->parent == _layer) img->remove();
}

// Returns `_isExist` after the raise because an `on` or `off` listener may free the plug.
bool PN_SwitchBtn::flip() {
    const std::int32_t was_on = _ON;
    _ON = was_on ? 0 : 1;
    selectImage();
    (was_on ? off : on).raise(_btn_node);
    return _isExist != 0;
}

// Trace with limit 2: the first release counts down to 1 and does not flip, but still clicks; the
// second counts down to 0, flips, clicks and raises mouse_over; the third hits the early return.
// With limit -1 nothing is counted and every release flips.
void PN_SwitchBtn::releasedOver() {
    // Re-hovered silently after the release, also when it is ignored.
    _clicked = 1;
    // No clicks left: the release is ignored.
    if (_toggle_limit == 0) return;
    const bool counted = _toggle_limit > 0;
    if (counted) --_toggle_limit;
    // The switch flips once the count is used up or unlimited, or on every click with
    // `_toggle_while_limit`. A false result from flip means the plug was freed.
    if ((_toggle_limit < 1 || _toggle_while_limit) && !flip()) return;
    ui_click.raise(uiClick.get());
    if (!_isExist) return;
    click.raise(_btn_node);
    if (!_isExist) return;
    // The last counted click: hover displays may show something else now.
    if (counted && !_toggle_while_limit && _toggle_limit == 0) mouse_over.raise(this);
}

void PN_SwitchBtn::setValue(std::int32_t value, std::int32_t silent) {
    const std::int32_t now = value ? 1 : 0;
    if (now == _ON) return;
    _ON = now;
    hideImage();
    selectImage();
    if (silent) return;
    (_ON ? on : off).raise(_btn_node);
    if (!_isExist) return;
    // `_toggle_limit < 1` covers both unlimited (-1) and used up (0).
    if (_isMouseOver && _toggle_limit < 1) mouse_over.raise(this);
}
