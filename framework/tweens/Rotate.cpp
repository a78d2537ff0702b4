/*
 * Each creation function passes its angles, duration, curve and update event to the ValueTween
 * factory of the same shape, with Rotate as the type. `by` takes a change in degrees, `too` an end
 * angle, and `fromTo` both ends.
 */
#include "framework/tweens/Rotate.h"
#include "framework/shell/UpdateEvent.h"

Rotate* Rotate::by(DisplayObject* target, float da, float sec, BEase* ease, UpdateEvent* update) {
    return makeBy<Rotate>(target, da, sec, ease, update);
}

Rotate* Rotate::too(DisplayObject* target, float a1, float sec, BEase* ease, UpdateEvent* update) {
    return makeTo<Rotate>(target, a1, sec, ease, update);
}

Rotate* Rotate::fromTo(DisplayObject* target, float a0, float a1, float sec, BEase* ease,
                       UpdateEvent* update) {
    return makeFromTo<Rotate>(target, a0, a1, sec, ease, update);
}
