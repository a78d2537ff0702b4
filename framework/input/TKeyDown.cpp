/*
 * Pops a TKeyDown from its pool and binds its onKeyDown, active at once, to a key-down event. Each
 * matching KeyboardEvent is re-raised on down. teardown drops that binding, clears down, zeroes
 * the code and pushes the object back.
 */
#include "framework/input/TKeyDown.h"

#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/FKeyboard.h"

TKeyDown* TKeyDown::create(Node* node, std::int32_t code) {
    return byEvent(node->keys->dn.get(), code);
}

TKeyDown* TKeyDown::byEvent(NodeKeyEvent* down_event, std::int32_t code) {
    return init(PoolOfTKeyDown::instance().pop(), down_event, code);
}

TKeyDown* TKeyDown::init(TKeyDown* td, NodeKeyEvent* down_event, std::int32_t code) {
    td->_code = code;
    td->_eh_dn = Binding(down_event->bind<&TKeyDown::onKeyDown>(td));
    return td;
}

std::int32_t TKeyDown::onKeyDown(KeyboardEvent* key) {
    if (key && key->keyCode == _code) down.raise(key);
    return 0;
}

void TKeyDown::teardown() {
    _eh_dn.reset();
    down.clear();
    _code = 0;
    PoolOfTKeyDown::instance().push(this);
}
