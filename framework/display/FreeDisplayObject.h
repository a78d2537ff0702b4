#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

class DisplayObject;

// A pooled companion that frees a display object when an event fires (and
// then goes back to its pool). Tweens use it to free their target.
class FreeDisplayObject : public ObjectFree {
public:
    // Frees `obj` at the next raise of `event` (when one is given; otherwise
    // add `_eh_on_free` to an event yourself).
    static FreeDisplayObject* create(DisplayObject* obj, FEvent* event = nullptr);

    std::int32_t onFree(ObjectFree* data, FEvent* event);
    // Gives the companion back without freeing the object.
    void teardown() override;

    Binding _eh_on_free;
    DisplayObject* _obj = nullptr;
};

using PoolOfTFreeDisplayObject = Pool<FreeDisplayObject>;
