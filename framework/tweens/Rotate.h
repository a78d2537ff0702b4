#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/ValueTween.h"

// Turns the target (`_rotation`, degrees; written with setRotation so the
// cached sine and cosine follow). Durations are in seconds; a missing curve is
// the shared Linear, a missing update event the target's screen node's.
class Rotate : public ValueTween {
public:
    static Rotate* by(DisplayObject* target, float da, float sec, BEase* ease = nullptr,
                      UpdateEvent* update = nullptr);
    static Rotate* too(DisplayObject* target, float a1, float sec, BEase* ease = nullptr,
                       UpdateEvent* update = nullptr);
    static Rotate* fromTo(DisplayObject* target, float a0, float a1, float sec,
                          BEase* ease = nullptr, UpdateEvent* update = nullptr);

    static Pool<Rotate>& pool() { return Pool<Rotate>::instance(); }

protected:
    float readValue() const override { return _tdo->_rotation; }
    void writeValue(float value) override { _tdo->setRotation(value); }
    void pushToPool() override { pool().push(this); }
};

using PoolOfRotate = Pool<Rotate>;
