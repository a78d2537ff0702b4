/*
 * Declares KeyPress. Every factory starts from onKeys, which pops a recogniser from PoolOfKeyPress
 * and wires it with init. The Binding fields hold the handlers that teardown releases before the
 * object returns to its pool.
 */
#pragma once

#include "framework/events/Event.h"
#include "framework/input/FKeyboard.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FKeyboard;
class KeyboardEvent;
class Node;

// Raises `press` on the release that follows a press of its key
// (auto-repeat does not cancel it). Handlers given to it are freed with it.
class KeyPress : public ObjectFree {
public:
    // With a null handler, press gets none and _eh_press stays empty.
    static KeyPress* ch(Node* node, std::int32_t code, FHandler* handler);
    template <auto F>
    static KeyPress* c(Node* node, std::int32_t code, HandlerObject<F>* obj, std::int32_t add = 1) {
        KeyPress* kp = ch(node, code, nullptr);
        // The handler returned by bind is kept in _eh_press so that teardown resets it too.
        kp->_eh_press = Binding(kp->press.bind<F>(obj, add));
        return kp;
    }
    template <auto F>
    static KeyPress* byKeys(FKeyboard* keyboard, std::int32_t code, HandlerObject<F>* obj,
                            std::int32_t add = 1) {
        KeyPress* kp = onKeys(keyboard, code);
        kp->_eh_press = Binding(kp->press.bind<F>(obj, add));
        return kp;
    }
    static KeyPress* onKeys(FKeyboard* keyboard, std::int32_t code);
    // Sets the code and binds OnKeyUp inactive and OnKeyDn active on the given events.
    static KeyPress* init(KeyPress* kp, NodeKeyEvent* down_event, NodeKeyEvent* up_event,
                          std::int32_t code);

    std::int32_t OnKeyDn(KeyboardEvent* key);
    std::int32_t OnKeyUp(KeyboardEvent* key);
    void teardown() override;

    std::int32_t _code = 0;
    Event<KeyPress> press{"key press"};
    Binding _eh_dn;
    Binding _eh_up;
    // Holds whichever handler ch, c or byKeys put on press.
    Binding _eh_press;
};

using PoolOfKeyPress = Pool<KeyPress>;
