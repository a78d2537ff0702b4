#pragma once

#include "framework/events/Event.h"
#include "framework/input/FKeyboard.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class KeyboardEvent;
class Node;

// Raises `down` (data: the KeyboardEvent) on every key-down of its key,
// auto-repeats included.
class TKeyDown : public ObjectFree {
public:
    // On `node`'s key-down event.
    static TKeyDown* create(Node* node, std::int32_t code);
    static TKeyDown* byEvent(NodeKeyEvent* down_event, std::int32_t code);
    static TKeyDown* init(TKeyDown* td, NodeKeyEvent* down_event, std::int32_t code);

    // Binds F of `obj` to `down`.
    template <auto F> FHandler* bind(HandlerObject<F>* obj, std::int32_t add = 1) {
        return down.bind<F>(obj, add);
    }
    template <auto F> FHandler* bindFn(std::int32_t add = 1) { return down.bindFn<F>(add); }

    std::int32_t onKeyDown(KeyboardEvent* key);
    // Unbinds from the key-down event; handlers bound to `down` are held
    // (they belong to whoever bound them; auto-free ones are freed).
    void teardown() override;

    std::int32_t _code = 0;
    Event<KeyboardEvent> down{"key down"};
    Binding _eh_dn;
};

using PoolOfTKeyDown = Pool<TKeyDown>;
