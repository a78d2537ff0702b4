#pragma once

#include "framework/display/DisplayObject.h"
#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenTarget.h"

// Steps the target's image frame (`_img_frame`) from `_frame0` to `_frame1`
// over the duration; the last update shows `_frame1`. While running the frame
// never passes `_frame1`, in either direction.
class FrameTween : public BTween {
public:
    // A negative frame0 is 0, a negative frame1 the last frame of the
    // target's image. `update` defaults to the root node's update event.
    static FrameTween* fromTo(DisplayObject* target, std::int32_t frame0, std::int32_t frame1,
                              float sec, UpdateEvent* update = nullptr);

    void onUpdate(TDeltaTime* delta, FEvent* event) override;
    void poolClear() override;
    // Frame tweens have no target to hide: always an error.
    BTween* hide(std::int32_t on) override;

    DisplayObject* _tdo = nullptr;
    std::int32_t _frame0 = 0;
    std::int32_t _frame1 = 0;
    // Frames per millisecond (negative for a descending range).
    float _mul = 0;

protected:
    void pushToPool() override;
};

using PoolOfFrameTween = Pool<FrameTween>;
