#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

// A pooled one-off forwarder: every raise of `src` raises `dst` with the same
// data, until `end_event` fires (when one is given) or it is freed. Tweens use
// it to start or stop on another event.
class FEventTransmitter : public ObjectFree {
public:
    static FEventTransmitter* create(FEvent* src, FEvent* dst, FEvent* end_event = nullptr);

    void onEvent(ObjectFree* data, FEvent* event);
    void teardown() override;

    // Pool hook: the two handlers are made once and kept across reuse.
    void _init();

    Binding _eh_src;
    Binding _eh_free;
    // Generic on purpose: forwards to any event.
    FEvent* _dst = nullptr;
};

using PoolOfFEventTransmitter = Pool<FEventTransmitter>;
