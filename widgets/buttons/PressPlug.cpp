/*
 * Holds the press and hover state machine shared by the plug buttons, with the flags
 * `_isMouseOver`, `_isPressed` and `_clicked`. wirePlug binds handlers on the node's check, the
 * root's check, mouse down and up, ui_over, the node's break_input, mouse leave and, optionally, a
 * container's `_free`. A hit on the node's check starts the hover and resumes mouse down. A down
 * over the button presses it, and the root check and mouse up take over until the release, which
 * clicks only when over. Hover also ends through a check miss, another button's ui_over, mouse
 * leave or break. Subclasses supply the hit test, the images, the release action, the event data,
 * the clearing and the pool. After each raise, `_isExist` is checked because listeners may free
 * the plug.
 */
#include "widgets/buttons/PressPlug.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/PArray.h"
#include "framework/shell/APP.h"
#include "widgets/buttons/Button.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

void PressPlug::wirePlug(Button* node, std::int32_t pixelPerfect,
                         DisplayObjectContainer* free_with) {
    mouse_over.init();
    mouse_out.init();
    click.init();
    _btn_node = node;
    _pixelPerfect = pixelPerfect;
    _isMouseOver = _isPressed = _clicked = 0;
    // The two records both carry the node; ui_click and ui_over are raised with them.
    uiClick.reset(UIRec::Create(node));
    uiOver.reset(UIRec::Create(node));

    _eh_checkMouse = Binding(node->check->bindFirst<&PressPlug::onCheckMouse>(this));
    _ex_checkMouse =
        Binding(FHandler::create<&PressPlug::onCheckMouseX>(this, APP::root->check.get()));
    _ex_mdown = Binding(APP::mouse->dn->bind<&PressPlug::onMouseDnX>(this, 0));
    _ex_mup = Binding(APP::mouse->up->bind<&PressPlug::onMouseUpX>(this, 0));
    _eh_ui_over = Binding(FHandler::create<&PressPlug::setStateOut>(this, &ui_over));
    _eh_break_input = Binding(FHandler::create<&PressPlug::onBreak>(this, node->break_input.get()));
    _eh_mouse_leave =
        Binding(FHandler::create<&PressPlug::onMouseLeave>(this, APP::mouse_leave.get()));
    if (free_with) _eh_free = Binding(free_with->_free.bind<&PressPlug::onFree>(this));
}

void PressPlug::clearPlug() {
    // hideStates runs first, while the images and layer are still set; subclass clearPlug
    // overrides clear them only after calling this.
    hideStates();
    uiClick.reset();
    uiOver.reset();
    mouse_over.free();
    mouse_out.free();
    click.free();
    for (Binding* h : {&_eh_checkMouse, &_ex_checkMouse, &_ex_mdown, &_ex_mup, &_eh_ui_over,
                       &_eh_break_input, &_eh_mouse_leave, &_eh_free})
        h->reset();
    _btn_node = nullptr;
    _isMouseOver = _isPressed = _clicked = 0;
}

void PressPlug::teardown() {
    // While an event of ours still raises, the object stays out of the pool
    // for good rather than be reused under that raise.
    const bool busy = click.isRaising() || mouse_over.isRaising() || mouse_out.isRaising();
    clearPlug();
    if (busy) {
        _isExist = 0;
        return;
    }
    pushToPool();
}

// Frees the plug together with the `free_with` container.
std::int32_t PressPlug::onFree(ObjectFree*, FEvent*) {
    free();
    return 0;
}

bool PressPlug::pointerInside() {
    return APP::mouse && APP::mouse->_is_inside;
}

std::int32_t PressPlug::raiseOut() {
    // The `_isExist` test matters when raiseOut runs later from the click queue, after the plug
    // may have been freed.
    if (!_isExist) return 0;
    ui_out.raise(outData());
    if (_isExist) mouse_out.raise(hoverData());
    return 0;
}

// Returns false when a listener freed the plug.
bool PressPlug::raiseOver() {
    ui_over.raise(uiOver.get());
    if (!_isExist) return false;
    mouse_over.raise(hoverData());
    return _isExist != 0;
}

// Unlike holdExternal, this also holds the node check and skips unset bindings. Neither one holds
// `_eh_free`.
void PressPlug::holdAll() {
    for (Binding* h : {&_eh_checkMouse, &_ex_checkMouse, &_ex_mdown, &_ex_mup, &_eh_ui_over,
                       &_eh_break_input, &_eh_mouse_leave})
        if (*h) (*h)->hold();
}

void PressPlug::holdExternal() {
    // The node check stays live, so a broken hover can start again at the next check.
    for (Binding* h :
         {&_ex_checkMouse, &_ex_mdown, &_ex_mup, &_eh_ui_over, &_eh_break_input, &_eh_mouse_leave})
        (*h)->hold();
}

void PressPlug::releasedOver() {
    _clicked = 1;
    ui_click.raise(uiClick.get());
    if (_isExist) click.raise(_btn_node);
}

// Miss: end the hover or pending re-hover. First hit: show the hover, resume mouse down and raise
// over, or re-hover silently after a click. Any hit then breaks the check.
std::int32_t PressPlug::onCheckMouse(ObjectFree*, FEvent* event) {
    if (!hitTest()) {
        // Listeners last heard "over" while hovered, and also after a click
        // whose silent re-hover has not come.
        if (_isMouseOver || _clicked) setStateOut();
        return 0;
    }
    if (!_isMouseOver) {
        _isMouseOver = 1;
        showState();
        // Mouse down is live only while hovered.
        _ex_mdown->unholdFirst();
        if (_clicked) {
            // Right after a click: hovered again without a sound.
            _clicked = 0;
        } else if (!raiseOver()) {
            return 0;
        }
        // After the raise, so our own ui_over does not reach us.
        _eh_ui_over->unhold();
        _eh_break_input->unhold();
        _eh_mouse_leave->unhold();
    }
    // Breaking the check while hovered keeps the hover from other handlers of it.
    event->breakAll();
    return 0;
}

std::int32_t PressPlug::onMouseDnX(ObjectFree*, FEvent* event) {
    // Only a left-button press on the button starts a press.
    if (!APP::mouse->isDown[0] || !hitTest()) return 0;
    _isPressed = 1;
    showState();
    // While pressed, the root check and mouse up take over. ui_over is held so another button's
    // hover cannot end the press.
    _ex_checkMouse->unholdFirst();
    _ex_mup->unholdFirst();
    _ex_mdown->hold();
    _eh_ui_over->hold();
    event->break_();
    return 0;
}

// Runs only while pressed and switches the picture between pressed-over and pressed-out, raising
// over or out on each change.
std::int32_t PressPlug::onCheckMouseX(ObjectFree*, FEvent* event) {
    const std::int32_t hit = hitTest();
    if (hit && !_isMouseOver) {
        _isMouseOver = 1;
        showState();
        if (!raiseOver()) return 0;
    } else if (!hit && _isMouseOver) {
        _isMouseOver = 0;
        showState();
        raiseOut();
        if (!_isExist) return 0;
    }
    event->breakAll();
    return 0;
}

std::int32_t PressPlug::onMouseUpX(ObjectFree*, FEvent* event) {
    // Another button was let go while ours is still held.
    if (APP::mouse->isDown[0]) return 0;
    event->break_();
    // The flag is read before it is cleared; only a release while over clicks.
    const std::int32_t over = _isMouseOver;
    if (over) {
        releasedOver();
        if (!_isExist) return 0;
    }
    _isPressed = 0;
    // Clearing the hover after a click makes the next node check hover again, silently, because
    // `_clicked` is still set.
    _isMouseOver = 0;
    showState();
    _ex_mup->hold();
    _ex_checkMouse->hold();
    _eh_break_input->hold();
    // Released outside: listeners heard "out" already.
    if (!over) _eh_mouse_leave->hold();
    return 0;
}

std::int32_t PressPlug::setStateOut(ObjectFree*, FEvent*) {
    // Ends the hover and holds the handlers that only matter while hovered.
    _isMouseOver = 0;
    _clicked = 0;
    showState();
    _eh_mouse_leave->hold();
    _eh_break_input->hold();
    _eh_ui_over->hold();
    _ex_mdown->hold();
    raiseOut();
    return 0;
}

std::int32_t PressPlug::onBreak(ObjectFree*, FEvent*) {
    // `_clicked` counts as hovered because listeners last heard "over".
    const bool hovered = _isMouseOver || _clicked;
    _isMouseOver = 0;
    _isPressed = 0;
    _clicked = 0;
    showState();
    holdExternal();
    if (hovered) {
        // A click handler that opens a dialog breaks input while `click`
        // raises: the click's other listeners come first.
        if (click.isRaising())
            click.push_<&PressPlug::raiseOut>(this);
        else
            raiseOut();
    }
    return 0;
}

std::int32_t PressPlug::onMouseLeave(ObjectFree*, FEvent*) {
    // If not pressed, the pointer leaving the window ends the hover fully.
    if (!_isPressed) return setStateOut();
    // Still held down: the press goes on, shown as pressed out.
    if (_isMouseOver) {
        _isMouseOver = 0;
        showState();
        raiseOut();
    }
    return 0;
}
