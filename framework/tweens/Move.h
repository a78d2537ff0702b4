/*
 * Declares the Move creation functions and maps PairTween's axis hooks onto the target's `_x` and
 * `_y`, so every start variant, update step and final write changes the position. pushToPool
 * returns a finished tween to the same Pool<Move> instance the creation functions pop from.
 */
#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/PairTween.h"

// Moves the target (`_x`, `_y`). Durations are in seconds; a missing curve is
// the shared Linear, a missing update event the target's screen node's.
class Move : public PairTween {
public:
    // `dx` and `dy` are offsets added to the position the target has when the tween starts, not
    // when it is created.
    static Move* by(DisplayObject* target, float dx, float dy, float sec, BEase* ease = nullptr,
                    UpdateEvent* update = nullptr);
    static Move* FromTo(DisplayObject* target, float x0, float y0, float x1, float y1, float sec,
                        BEase* ease = nullptr, UpdateEvent* update = nullptr);
    static Move* FromToX(DisplayObject* target, float x0, float x1, float sec,
                         BEase* ease = nullptr, UpdateEvent* update = nullptr);
    static Move* FromToY(DisplayObject* target, float y0, float y1, float sec,
                         BEase* ease = nullptr, UpdateEvent* update = nullptr);
    // Only the end point is given; the start is whatever position the target has when `start`
    // fires.
    static Move* Too(DisplayObject* target, float x1, float y1, float sec, BEase* ease = nullptr,
                     UpdateEvent* update = nullptr);
    static Move* ToX(DisplayObject* target, float x1, float sec, BEase* ease = nullptr,
                     UpdateEvent* update = nullptr);
    static Move* ToY(DisplayObject* target, float y1, float sec, BEase* ease = nullptr,
                     UpdateEvent* update = nullptr);

    // This is the pool the PairTween factories reach through T::pool().
    static Pool<Move>& pool() { return Pool<Move>::instance(); }

protected:
    float readX() const override { return _tdo->_x; }
    float readY() const override { return _tdo->_y; }
    void writeX(float value) override { _tdo->_x = value; }
    void writeY(float value) override { _tdo->_y = value; }
    void pushToPool() override { pool().push(this); }
};

using PoolOfMove = Pool<Move>;
