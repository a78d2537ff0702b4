/*
 * Tracks three mouse buttons, indexed 0 for left, 1 for right and 2 for middle, to raise stroke
 * events: _flags marks a button whose stroke runs, _buttons a button counted as down, and _c_mbd
 * how many are down. The release and Esc handlers sit on the root node and are attached in
 * onMouseDn once a button is down. onMouseUp raises an end event only for a flagged button.
 */
#include "puzzle/board/TUserInput.h"

#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

Node* TUserInput::rootNode(TBoard* board) {
    Node* node = board;
    // Follows _node links upward until one is null; a null board gives null, and then the release
    // and key handlers get no event.
    while (node && node->_node)
        node = node->_node;
    return node;
}

TUserInput* TUserInput::create(TBoard* board) {
    TUserInput* input = PoolOfTUserInput::instance().pop();
    input->_board = board;
    input->_amdn = {&input->lmb_dn, &input->rmb_dn, &input->mmb_dn};
    input->_amup = {&input->lmb_up, &input->rmb_up, &input->mmb_up};
    input->_flags.fill(0);
    input->_buttons.fill(0);
    input->_c_mbd = 0;
    if (board) input->_eh_mdn = Binding(board->mouse->dn->bind<&TUserInput::onMouseDn>(input));
    Node* root = rootNode(board);
    input->_ex_mup = Binding(
        FHandler::create<&TUserInput::onMouseUp>(input, root ? root->mouse->up.get() : nullptr));
    input->_ex_keydn = Binding(
        FHandler::create<&TUserInput::onKeyDn>(input, root ? root->keys->dn.get() : nullptr));
    return input;
}

void TUserInput::teardown() {
    _eh_mdn.reset();
    _ex_mup.reset();
    _ex_keydn.reset();
    for (FEvent* event : std::initializer_list<FEvent*>{&cancel, &lmb_dn, &lmb_up, &rmb_dn, &rmb_up,
                                                        &mmb_dn, &mmb_up})
        event->clear();
    _board = nullptr;
    PoolOfTUserInput::instance().push(this);
}

std::int32_t TUserInput::isStrokeRunning() const {
    return _flags[0] || _flags[1] || _flags[2] ? 1 : 0;
}

std::int32_t TUserInput::onMouseDn(AppMouse* mouse) {
    if (!mouse) return 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!mouse->isDown[i]) continue;
        if (!_flags[i]) {
            // The stroke check runs before the button is counted, so the first button sees a count
            // of 0; a press off every cell starts nothing but is still counted. Example: left held
            // (count 1), right pressed: the stroke is cancelled and the count becomes 2.
            if (_c_mbd == 0) {
                if (TCell* cell = _board ? _board->getCellUnderMouse() : nullptr) {
                    _flags[i] = 1;
                    _amdn[i]->raise(cell);
                }
            } else {
                // Another button is held: no stroke while two are down.
                _cancel_input();
            }
        }
        if (!_buttons[i]) {
            _buttons[i] = 1;
            ++_c_mbd;
        }
    }
    if (_c_mbd > 0) {
        // Releases and Esc are heard anywhere, not only over the board.
        if (!_ex_mup->isLinked() && !_ex_mup->isWaiting()) _ex_mup->unhold();
        if (!_ex_keydn->isLinked() && !_ex_keydn->isWaiting()) _ex_keydn->unholdFirst();
    }
    return 0;
}

std::int32_t TUserInput::onMouseUp(AppMouse* mouse) {
    if (!mouse) return 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (mouse->isDown[i]) continue;
        if (_flags[i]) {
            _flags[i] = 0;
            _amup[i]->raise();
        }
        if (_buttons[i]) {
            _buttons[i] = 0;
            --_c_mbd;
        }
    }
    if (_c_mbd == 0) _ex_mup->hold();
    _ex_keydn->hold();
    return 0;
}

std::int32_t TUserInput::onKeyDn(KeyboardEvent* key, FEvent* event) {
    if (!key || key->keyCode != ESC) return 0;
    _cancel_input();
    if (event) event->breakAll();
    return 0;
}

void TUserInput::_cancel_input() {
    // With every flag cleared, the later releases raise no end events, while the button counts
    // still balance.
    _flags.fill(0);
    cancel.raise();
    if (_ex_keydn) _ex_keydn->hold();
}
