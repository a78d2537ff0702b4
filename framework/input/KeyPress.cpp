/*
 * Pooled press recogniser with two handlers, toggled by hold and unhold. A matching key-down holds
 * the down handler and activates the up handler. The matching release reverses that and raises
 * press. Repeated key-downs meet a held down handler and change nothing.
 */
#include "framework/input/KeyPress.h"

#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/FKeyboard.h"

KeyPress* KeyPress::ch(Node* node, std::int32_t code, FHandler* handler) {
    KeyPress* kp = onKeys(node->keys.get(), code);
    if (handler) {
        kp->_eh_press = Binding(handler);
        kp->press.add(handler);
    }
    return kp;
}

KeyPress* KeyPress::onKeys(FKeyboard* keyboard, std::int32_t code) {
    return init(PoolOfKeyPress::instance().pop(), keyboard->dn.get(), keyboard->up.get(), code);
}

KeyPress* KeyPress::init(KeyPress* kp, NodeKeyEvent* down_event, NodeKeyEvent* up_event,
                         std::int32_t code) {
    kp->_code = code;
    // The up handler is bound with add 0, so a release with no press before it raises nothing.
    kp->_eh_up = Binding(up_event->bind<&KeyPress::OnKeyUp>(kp, 0));
    kp->_eh_dn = Binding(down_event->bind<&KeyPress::OnKeyDn>(kp));
    return kp;
}

std::int32_t KeyPress::OnKeyDn(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    _eh_up->unhold();
    _eh_dn->hold();
    return 0;
}

std::int32_t KeyPress::OnKeyUp(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    _eh_up->hold();
    _eh_dn->unhold();
    press.raise(this);
    return 0;
}

// Resets the bindings and clears press before the push, so a pooled object comes back empty.
void KeyPress::teardown() {
    for (Binding* binding : {&_eh_dn, &_eh_up, &_eh_press})
        binding->reset();
    press.clear();
    _code = 0;
    PoolOfKeyPress::instance().push(this);
}
