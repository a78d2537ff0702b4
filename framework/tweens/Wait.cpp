/*
 * A pooled pause that adds each update's milliseconds to `_dt` and raises ends once the total
 * passes `_duration`.
 */
#include "framework/tweens/Wait.h"
#include "framework/shell/UpdateEvent.h"

Wait* Wait::sec(float sec, UpdateEvent* update) {
    Wait* wait = PoolOfWait::instance().pop();
    // Only a positive duration gets the default update; a zero wait without one gets none.
    if (!update && secondsToMs(sec) > 0) update = defaultUpdateEvent();
    wait->arm(sec, update);
    return wait;
}

void Wait::onUpdate(TDeltaTime* delta, FEvent*) {
    _dt += delta->dt_ms;
    // Example: with 100 ms, 100 does not end but 116 does.
    if (_dt > _duration) ends.raise(this);
}

BTween* Wait::loop() {
    _isLoop = 1;
    isPooled = 0;
    return this;
}

BTween* Wait::pooled(std::int32_t on) {
    isPooled = on;
    if (on) _isLoop = 0;
    return this;
}

void Wait::poolFree(ObjectFree* sender, FEvent* event) {
    // A second free does nothing; clearing the loop lets a looping wait be pooled.
    if (!_isExist) return;
    _isLoop = 0;
    BTween::poolFree(sender, event);
}

void Wait::pushToPool() {
    PoolOfWait::instance().push(this);
}
