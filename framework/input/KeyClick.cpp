/*
 * Runs the click state machine with four handlers, toggled by hold and unhold. While idle, only
 * _eh_dn listens. For example, pressing key 65 arms the recogniser; releasing it fires onKeyUp1
 * and raises click. A second key-down of 65 before release instead fires onBreak, so the release
 * goes to onKeyUp0, which returns to idle silently.
 */
#include "framework/input/KeyClick.h"

#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/FKeyboard.h"

KeyClick* KeyClick::ch(Node* node, std::int32_t code, FHandler* handler) {
    KeyClick* kc = onKeys(node->keys.get(), code);
    if (handler) {
        kc->_eh_click = Binding(handler);
        kc->click.add(handler);
    }
    return kc;
}

KeyClick* KeyClick::onKeys(FKeyboard* keyboard, std::int32_t code) {
    return init(PoolOfKeyClick::instance().pop(), keyboard->dn.get(), keyboard->up.get(), code);
}

KeyClick* KeyClick::init(KeyClick* kc, NodeKeyEvent* down_event, NodeKeyEvent* up_event,
                         std::int32_t code) {
    kc->_code = code;
    // The up and break handlers are bound with add 0, so they start inactive and the first
    // matching key-down is the only way in.
    kc->_eh_up0 = Binding(up_event->bind<&KeyClick::onKeyUp0>(kc, 0));
    kc->_eh_up1 = Binding(up_event->bind<&KeyClick::onKeyUp1>(kc, 0));
    kc->_eh_br = Binding(down_event->bind<&KeyClick::onBreak>(kc, 0));
    kc->_eh_dn = Binding(down_event->bind<&KeyClick::onKeyDown>(kc));
    return kc;
}

std::int32_t KeyClick::onKeyDown(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    // Attached when this key-down's raise is over, so only a later
    // (auto-repeat) key-down breaks the click.
    _eh_br->unhold();
    _eh_up1->unhold();
    _eh_dn->hold();
    return 0;
}

std::int32_t KeyClick::onKeyUp1(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    _eh_dn->unhold();
    _eh_br->hold();
    _eh_up0->hold();
    _eh_up1->hold();
    click.raise(this);
    return 0;
}

std::int32_t KeyClick::onBreak(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    _eh_br->hold();
    _eh_up1->hold();
    _eh_up0->unhold();
    return 0;
}

std::int32_t KeyClick::onKeyUp0(KeyboardEvent* key) {
    if (!key || key->keyCode != _code) return 0;
    _eh_dn->unhold();
    _eh_up0->hold();
    return 0;
}

void KeyClick::teardown() {
    // The bindings are reset before the push so a recogniser reused from the pool carries no
    // handler from its last owner.
    for (Binding* binding : {&_eh_dn, &_eh_up0, &_eh_up1, &_eh_br, &_eh_click})
        binding->reset();
    click.clear();
    _code = 0;
    PoolOfKeyClick::instance().push(this);
}
