#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>

class FEvent;
class FHandler;
class FloatPoint;

class TSprite;

// A trail behind a moving sprite: on every update it measures the way the
// sprite travelled since the last emission point and calls the callback once
// for every whole `_distance`, at evenly spaced points along the way. It
// watches the sprite's screen position, or its local one when `_relative`
// is set, and frees itself when the sprite goes back to its pool.
class SpriteTail : public ObjectFree {
public:
    using Callback = void (*)(void* object, FloatPoint* at, TSprite* target);

    static SpriteTail* create(TSprite* target, UpdateEvent* update, float distance,
                              Callback callback, void* object, std::int32_t relative = 0);
    void teardown() override;

    void onUpdate(TDeltaTime* delta, FEvent* event);
    std::int32_t onTargetFree(ObjectFree* sender, FEvent* event);

    TSprite* _target = nullptr;
    Binding _eh_update;
    Binding _eh_free;
    float _prev_x = 0;
    float _prev_y = 0;
    float _distance = 0;
    float _distance2 = 0;
    std::int32_t _relative = 0;
    Callback _callback_mp = nullptr;
    void* _callback_obj = nullptr;

private:
    void position(float& x, float& y) const;
};

using PoolOfSpriteTail = Pool<SpriteTail>;
