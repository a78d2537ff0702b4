#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BTween.h"

// A pause: ends on the first update after its duration has passed (strictly
// more time than the duration). A wait either loops or returns to its pool,
// never both.
class Wait : public BTween {
public:
    // `update` defaults to the root node's update event.
    static Wait* sec(float sec, UpdateEvent* update = nullptr);

    void onUpdate(TDeltaTime* delta, FEvent* event) override;
    // Looping clears the pooled flag; pooled(1) clears the loop.
    BTween* loop() override;
    BTween* pooled(std::int32_t on) override;
    void poolFree(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;

protected:
    void pushToPool() override;
};

using PoolOfWait = Pool<Wait>;
