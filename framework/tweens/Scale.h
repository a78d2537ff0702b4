/*
 * Declares the Scale creation functions and maps PairTween's axis hooks onto `_scale_x` and
 * `_scale_y`, so the start variants, easing updates and final writes all change the target's scale
 * factors. pushToPool returns a finished tween to the Pool<Scale> instance the factories pop from.
 */
#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/PairTween.h"

// Scales the target (`_scale_x`, `_scale_y`). Durations are in seconds; a missing curve is
// the shared Linear, a missing update event the target's screen node's.
class Scale : public PairTween {
public:
    // dx and dy are added to the scale factors at start, so an offset of 0 leaves that axis alone.
    static Scale* by(DisplayObject* target, float dx, float dy, float sec, BEase* ease = nullptr,
                     UpdateEvent* update = nullptr);
    static Scale* fromTo(DisplayObject* target, float x0, float y0, float x1, float y1, float sec,
                         BEase* ease = nullptr, UpdateEvent* update = nullptr);
    static Scale* fromToX(DisplayObject* target, float x0, float x1, float sec,
                          BEase* ease = nullptr, UpdateEvent* update = nullptr);
    static Scale* fromToY(DisplayObject* target, float y0, float y1, float sec,
                          BEase* ease = nullptr, UpdateEvent* update = nullptr);
    static Scale* too(DisplayObject* target, float x1, float y1, float sec, BEase* ease = nullptr,
                      UpdateEvent* update = nullptr);
    // toX keeps y at its current factor with a change of 0, so another tween may scale y at the
    // same time.
    static Scale* toX(DisplayObject* target, float x1, float sec, BEase* ease = nullptr,
                      UpdateEvent* update = nullptr);
    static Scale* toY(DisplayObject* target, float y1, float sec, BEase* ease = nullptr,
                      UpdateEvent* update = nullptr);

    static Pool<Scale>& pool() { return Pool<Scale>::instance(); }

protected:
    float readX() const override { return _tdo->_scale_x; }
    float readY() const override { return _tdo->_scale_y; }
    void writeX(float value) override { _tdo->_scale_x = value; }
    void writeY(float value) override { _tdo->_scale_y = value; }
    void pushToPool() override { pool().push(this); }
};

using PoolOfScale = Pool<Scale>;
