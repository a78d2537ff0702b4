/*
 * Each creation function forwards to the PairTween factory of the same shape, which pops a Scale
 * from its pool, arms it with the matching start variant and stores the given scale factors. The
 * To variants read the current scale when the tween starts.
 */
#include "framework/tweens/Scale.h"
#include "framework/shell/UpdateEvent.h"

// `by` adds dx and dy to the factors rather than multiplying them: a scale of 1 by 0.5 ends at
// 1.5.
Scale* Scale::by(DisplayObject* target, float dx, float dy, float sec, BEase* ease,
                 UpdateEvent* update) {
    return makeBy<Scale>(target, dx, dy, sec, ease, update);
}

Scale* Scale::fromTo(DisplayObject* target, float x0, float y0, float x1, float y1, float sec,
                     BEase* ease, UpdateEvent* update) {
    return makeFromTo<Scale>(target, x0, y0, x1, y1, sec, ease, update);
}

Scale* Scale::fromToX(DisplayObject* target, float x0, float x1, float sec, BEase* ease,
                      UpdateEvent* update) {
    return makeFromToX<Scale>(target, x0, x1, sec, ease, update);
}

Scale* Scale::fromToY(DisplayObject* target, float y0, float y1, float sec, BEase* ease,
                      UpdateEvent* update) {
    return makeFromToY<Scale>(target, y0, y1, sec, ease, update);
}

Scale* Scale::too(DisplayObject* target, float x1, float y1, float sec, BEase* ease,
                  UpdateEvent* update) {
    return makeTo<Scale>(target, x1, y1, sec, ease, update);
}

Scale* Scale::toX(DisplayObject* target, float x1, float sec, BEase* ease, UpdateEvent* update) {
    return makeToX<Scale>(target, x1, sec, ease, update);
}

Scale* Scale::toY(DisplayObject* target, float y1, float sec, BEase* ease, UpdateEvent* update) {
    return makeToY<Scale>(target, y1, sec, ease, update);
}
