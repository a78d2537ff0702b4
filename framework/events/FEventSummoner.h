#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

// A pooled forwarder that raises `dst` when `src` fires and dissolves as soon
// as `dst` fires for any reason (so it forwards at most once).
class FEventSummoner : public ObjectFree {
public:
    static FEventSummoner* create(FEvent* src, FEvent* dst);

    void onSrc(ObjectFree* data, FEvent* event);
    void onDst(ObjectFree* data, FEvent* event);
    void teardown() override;

    // Pool hook: the two handlers are made once and kept across reuse.
    void _init();

    Binding _eh_src;
    Binding _eh_dst;
    // Generic on purpose: any event can be summoned.
    FEvent* _dst = nullptr;
};

using PoolOfEventSummoner = Pool<FEventSummoner>;
