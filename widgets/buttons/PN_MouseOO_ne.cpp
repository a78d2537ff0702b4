/*
 * Tracks hover over a display object without claiming it from other handlers of the node's check.
 * create takes a plug from the pool and wires three handlers: an over test and an out test, both
 * on the node's check, and a handler on the app's mouse-leave event. Going over holds the over
 * test and resumes the out test and the leave handler; going out reverses that. Both tests return
 * 0 and never break the check, so handlers after them still run. teardown frees every handler and
 * both events, then returns the plug to the pool unless one of its events is still raising.
 */
#include "widgets/buttons/PN_MouseOO_ne.h"

#include "framework/display/DisplayObject.h"
#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppMouse.h"
#include "framework/shell/APP.h"

PN_MouseOO_ne* PN_MouseOO_ne::create(DisplayObject* target, Node* node, FHandler* over,
                                     FHandler* out, std::int32_t pixelPerfect) {
    // Every field is set again here because a pooled plug may carry values from an earlier use;
    // teardown does not reset `_pixelPerfect`, for one.
    PN_MouseOO_ne* plug = PoolOfPN_MouseOO_ne::instance().pop();
    plug->mouse_over.init();
    plug->mouse_out.init();
    plug->_target = target;
    plug->_node = node;
    plug->_isOver = 0;
    plug->_pixelPerfect = pixelPerfect;
    plug->_eh_over = Binding(over);
    plug->_eh_out = Binding(out);
    // Null handlers are not added to the events, but `_eh_over` and `_eh_out` still take them, so
    // teardown frees the caller's handlers with the plug.
    if (over) plug->mouse_over.add(over);
    if (out) plug->mouse_out.add(out);
    plug->_eh_check4over =
        Binding(node->check->bindFirst<&PN_MouseOO_ne::onCheckMouseForOver>(plug));
    plug->_eh_check4out =
        Binding(FHandler::create<&PN_MouseOO_ne::onCheckMouseForOut>(plug, node->check.get()));
    plug->_eh_mouse_leave =
        Binding(FHandler::create<&PN_MouseOO_ne::onMouseLeave>(plug, APP::mouse_leave.get()));
    return plug;
}

std::int32_t PN_MouseOO_ne::hitTest() const {
    // A target off the display or a pointer outside the window counts as a miss, so removing the
    // target ends the hover at the next check.
    if (!_target->parent || !APP::mouse->_is_inside) return 0;
    return _target->hitTestPoint(APP::mouse->x, APP::mouse->y, _pixelPerfect);
}

std::int32_t PN_MouseOO_ne::onCheckMouseForOver(ObjectFree*, FEvent*) {
    if (!hitTest()) return 0;
    _isOver = 1;
    // Swapped before the raise: a listener may hold or free the plug.
    _eh_check4over->hold();
    _eh_check4out->unholdFirst();
    _eh_mouse_leave->unhold();
    mouse_over.raise(this);
    return 0;
}

std::int32_t PN_MouseOO_ne::onCheckMouseForOut(ObjectFree*, FEvent*) {
    if (!hitTest()) state_mouseOut();
    return 0;
}

// `_isOver` guards against a second "out": once out, a later leave or check call returns here
// without raising.
std::int32_t PN_MouseOO_ne::state_mouseOut(ObjectFree*, FEvent*) {
    if (!_isOver) return 0;
    _isOver = 0;
    _eh_check4out->hold();
    _eh_mouse_leave->hold();
    _eh_check4over->unholdFirst();
    mouse_out.raise(this);
    return 0;
}

std::int32_t PN_MouseOO_ne::onMouseLeave(ObjectFree*, FEvent*) {
    return state_mouseOut();
}

void PN_MouseOO_ne::hold() {
    _eh_check4over->hold();
    _eh_check4out->hold();
}

// Only the test that matches `_isOver` resumes; the mouse-leave handler is left as it is by both
// hold and unhold.
void PN_MouseOO_ne::unhold() {
    if (_isOver)
        _eh_check4out->unholdFirst();
    else
        _eh_check4over->unholdFirst();
}

void PN_MouseOO_ne::teardown() {
    const bool busy = mouse_over.isRaising() || mouse_out.isRaising();
    _eh_check4over.reset();
    _eh_check4out.reset();
    _eh_mouse_leave.reset();
    _eh_over.reset();
    _eh_out.reset();
    mouse_over.free();
    mouse_out.free();
    _target = nullptr;
    _node = nullptr;
    _isOver = 0;
    // While an event is still raising, the plug is only marked gone and never goes back to the
    // pool, so a listener further up the stack is not handed a reused object.
    if (busy) {
        _isExist = 0;
        return;
    }
    PoolOfPN_MouseOO_ne::instance().push(this);
}
