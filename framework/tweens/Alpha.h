#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/ValueTween.h"

// Fades the target (`_alpha`). Durations are in seconds; a missing curve is
// the shared Linear, a missing update event the target's screen node's.
class Alpha : public ValueTween {
public:
    static Alpha* By(DisplayObject* target, float da, float sec, BEase* ease = nullptr,
                     UpdateEvent* update = nullptr);
    static Alpha* Too(DisplayObject* target, float a1, float sec, BEase* ease = nullptr,
                      UpdateEvent* update = nullptr);
    static Alpha* FromTo(DisplayObject* target, float a0, float a1, float sec,
                         BEase* ease = nullptr, UpdateEvent* update = nullptr);

    static Pool<Alpha>& pool() { return Pool<Alpha>::instance(); }

protected:
    float readValue() const override { return _tdo->_alpha; }
    void writeValue(float value) override { _tdo->_alpha = value; }
    void pushToPool() override { pool().push(this); }
};

using PoolOfAlpha = Pool<Alpha>;
