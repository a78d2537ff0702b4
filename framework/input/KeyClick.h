#pragma once

#include "framework/events/Event.h"
#include "framework/input/FKeyboard.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FKeyboard;
class KeyboardEvent;
class Node;

// Raises `click` when its key is pressed and released without auto-repeat in
// between: idle -> armed (key down) -> idle with a click (key up), or armed
// -> broken (an auto-repeat key-down) -> idle without a click (key up).
// Other keys are ignored. Handlers given to it are freed with it.
class KeyClick : public ObjectFree {
public:
    // On `node`'s keys, with `handler` on `click`.
    static KeyClick* ch(Node* node, std::int32_t code, FHandler* handler);
    // On `node`'s keys, with F of `obj` bound to `click` (added when `add`).
    template <auto F>
    static KeyClick* c(Node* node, std::int32_t code, HandlerObject<F>* obj, std::int32_t add = 1) {
        KeyClick* kc = ch(node, code, nullptr);
        kc->_eh_click = Binding(kc->click.bind<F>(obj, add));
        return kc;
    }
    // The same on any keyboard bundle.
    template <auto F>
    static KeyClick* byKeys(FKeyboard* keyboard, std::int32_t code, HandlerObject<F>* obj,
                            std::int32_t add = 1) {
        KeyClick* kc = onKeys(keyboard, code);
        kc->_eh_click = Binding(kc->click.bind<F>(obj, add));
        return kc;
    }
    // A pooled recogniser on a keyboard bundle, without a handler yet.
    static KeyClick* onKeys(FKeyboard* keyboard, std::int32_t code);
    // Wires `kc` to a key-down and a key-up event.
    static KeyClick* init(KeyClick* kc, NodeKeyEvent* down_event, NodeKeyEvent* up_event,
                          std::int32_t code);

    std::int32_t onKeyDown(KeyboardEvent* key);
    std::int32_t onKeyUp1(KeyboardEvent* key);
    std::int32_t onKeyUp0(KeyboardEvent* key);
    std::int32_t onBreak(KeyboardEvent* key);
    void teardown() override;

    std::int32_t _code = 0;
    Event<KeyClick> click{"key click"};
    Binding _eh_dn;
    Binding _eh_up0;
    Binding _eh_up1;
    Binding _eh_br;
    Binding _eh_click;
};

using PoolOfKeyClick = Pool<KeyClick>;
