/*
 * Implements a tab on top of PressPlug. Create pops a pooled plug, and _init wires PressPlug
 * without a `free_with`, adds two handlers for the locked mode and sets the images. Unlocked,
 * PressPlug's handlers drive hover and press and call back into hitTest, showState and
 * releasedOver. lock holds all of PressPlug's handlers and resumes onCheckMouseLocked, which
 * tracks hover only. unlock reverses that and leaves PressPlug's node check to pick the hover up
 * again. Sel and Desel change the selection and image without raising events.
 */
#include "widgets/buttons/PN_TabBtn.h"

#include "framework/display/Atom.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/PArray.h"
#include "framework/shell/APP.h"
#include "widgets/buttons/Button.h"
#include "widgets/buttons/ShowState.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

PN_TabBtn* PN_TabBtn::Create(Atom* atom, Button* node, std::int32_t selected,
                             const std::array<DisplayObject*, 8>& images,
                             std::int32_t pixelPerfect) {
    PN_TabBtn* plug = PoolOfPN_TabBtn::instance().pop();
    plug->_init(atom, node, selected, images, pixelPerfect);
    return plug;
}

void PN_TabBtn::_init(Atom* atom, Button* node, std::int32_t selected,
                      const std::array<DisplayObject*, 8>& images, std::int32_t pixelPerfect) {
    // The events are initialised before wirePlug, which initialises PressPlug's own events.
    slct.init();
    deselect.init();
    _atom = atom;
    _isSelected = selected ? 1 : 0;
    _isLocked = 0;
    _toggle = 0;
    // With no hit object, hit tests use the atom itself.
    _hitObject = nullptr;
    // With no `free_with`, no `_free` binding is made, so the plug is not freed through its atom.
    wirePlug(node, pixelPerfect, nullptr);
    _eh_checkmouse_locked =
        Binding(FHandler::create<&PN_TabBtn::onCheckMouseLocked>(this, node->check.get()));
    _eh_uiOver_locked = Binding(FHandler::create<&PN_TabBtn::onUIOverLocked>(this, &ui_over));
    _set_images(images);
}

std::array<DisplayObject*, 8> PN_TabBtn::images() const {
    return {_imgOn_N, _imgOn_O, _imgOn_D, _imgOn_E, _imgOf_N, _imgOf_O, _imgOf_D, _imgOf_E};
}

void PN_TabBtn::_set_images(const std::array<DisplayObject*, 8>& images) {
    // The old images come off the atom first; after that, showImage puts up only the one chosen
    // from the new set.
    hideImage();
    _imgOn_N = images[0], _imgOn_O = images[1], _imgOn_D = images[2], _imgOn_E = images[3];
    _imgOf_N = images[4], _imgOf_O = images[5], _imgOf_D = images[6], _imgOf_E = images[7];
    showImage();
}

void PN_TabBtn::clearPlug() {
    PressPlug::clearPlug();
    _eh_checkmouse_locked.reset();
    _eh_uiOver_locked.reset();
    slct.free();
    deselect.free();
    _imgOn_N = _imgOn_O = _imgOn_D = _imgOn_E = nullptr;
    _imgOf_N = _imgOf_O = _imgOf_D = _imgOf_E = nullptr;
    _atom = nullptr;
    _hitObject = nullptr;
    _isSelected = _isLocked = _toggle = 0;
}

void PN_TabBtn::pushToPool() {
    PoolOfPN_TabBtn::instance().push(this);
}

// mouse_over and mouse_out carry the node.
ObjectFree* PN_TabBtn::hoverData() {
    return _node;
}

// The hit object takes the atom's `_abs` before each test, so it follows the atom wherever the
// atom is drawn.
std::int32_t PN_TabBtn::hitTestPoint(float x, float y) {
    if (!_hitObject) return _atom->hitTestPoint(x, y, _pixelPerfect);
    // The hit object is not drawn: it borrows the atom's place.
    _hitObject->_abs = _atom->_abs;
    return _hitObject->hitTestPoint(x, y, _pixelPerfect);
}

std::int32_t PN_TabBtn::hitTest() {
    if (!pointerInside() || !_atom->parent) return 0;
    return hitTestPoint(APP::mouse->x, APP::mouse->y);
}

// D is pressed with the pointer over and E is pressed with it gone out. Example: selected,
// pressed, pointer out gives `_imgOn_E`.
void PN_TabBtn::showImage() {
    DisplayObject* shown;
    if (_isSelected)
        shown = _isPressed ? (_isMouseOver ? _imgOn_D : _imgOn_E)
                           : (_isMouseOver ? _imgOn_O : _imgOn_N);
    else
        shown = _isPressed ? (_isMouseOver ? _imgOf_D : _imgOf_E)
                           : (_isMouseOver ? _imgOf_O : _imgOf_N);
    for (DisplayObject* img : images())
        if (img && img != shown && img->parent == _atom) img->remove();
    showStatePicture(_atom, shown);
}

void PN_TabBtn::hideImage() {
    if (!_atom) return;
    for (DisplayObject* img : images())
        if (img && img->parent == _atom) img->remove();
}

// Unselected: select, set `_toggle`, raise slct, ui_click and click, then clear `_toggle`.
// Selected: only ui_click and click. After each raise, a freed plug stops at once.
void PN_TabBtn::releasedOver() {
    _clicked = 1;
    if (!_isSelected) {
        _isSelected = 1;
        _toggle = 1;
        slct.raise(_node);
        if (!_isExist) return;
    }
    ui_click.raise(uiClick.get());
    if (!_isExist) return;
    click.raise(_node);
    if (!_isExist) return;
    _toggle = 0;
}

void PN_TabBtn::Desel() {
    if (_isLocked || !_isSelected) return;
    _isSelected = 0;
    showImage();
}

void PN_TabBtn::Sel() {
    if (_isLocked || _isSelected) return;
    _isSelected = 1;
    showImage();
}

// holdAll leaves `_eh_free` untouched, so a locked tab still reacts to its own freeing.
void PN_TabBtn::lock() {
    if (_isLocked) return;
    _isLocked = 1;
    holdAll();
    // A press in progress is dropped; a hover goes on in the locked way.
    if (_isPressed) {
        _isPressed = 0;
        showImage();
    }
    _clicked = 0;
    // The locked check runs from now on. The locked ui_over handler resumes only while hovered, so
    // another button's ui_over can end this hover.
    _eh_checkmouse_locked->unholdFirst();
    if (_isMouseOver) _eh_uiOver_locked->unhold();
}

// `_isMouseOver` is cleared, so PressPlug's node check sees a fresh hover. Only `_eh_checkMouse`
// is resumed here, because onCheckMouse resumes the other hover handlers when the hover starts.
void PN_TabBtn::unlock() {
    if (!_isLocked) return;
    const std::int32_t was_over = _isMouseOver;
    _isLocked = 0;
    _isMouseOver = 0;
    _eh_checkmouse_locked->hold();
    _eh_uiOver_locked->hold();
    _eh_checkMouse->unholdFirst();
    showImage();
    // Listeners heard "over" last; the next check hovers again if it is.
    if (was_over) mouse_out.raise(_node);
}

// A hit raises mouse_over once per hover and breaks the check, so handlers after it get no hover.
// A miss after a hover raises mouse_out.
std::int32_t PN_TabBtn::onCheckMouseLocked(ObjectFree*, FEvent* event) {
    if (hitTest()) {
        if (!_isMouseOver) {
            _isMouseOver = 1;
            mouse_over.raise(_node);
            if (!_isExist) return 0;
            // A ui_over from another button now ends this hover through onUIOverLocked.
            _eh_uiOver_locked->unhold();
        }
        event->breakAll();
    } else if (_isMouseOver) {
        _isMouseOver = 0;
        _eh_uiOver_locked->hold();
        mouse_out.raise(_node);
    }
    return 0;
}

// Another button raised ui_over, so this tab is no longer hovered.
std::int32_t PN_TabBtn::onUIOverLocked(ObjectFree*, FEvent*) {
    _isMouseOver = 0;
    _eh_uiOver_locked->hold();
    mouse_out.raise(_node);
    return 0;
}
