/*
 * Three constructors of the fade tween, each delegating to the ValueTween factories with Alpha as
 * the pooled type, whose readValue and writeValue act on the target's _alpha.
 */
#include "framework/tweens/Alpha.h"
#include "framework/shell/UpdateEvent.h"

Alpha* Alpha::By(DisplayObject* target, float da, float sec, BEase* ease, UpdateEvent* update) {
    return makeBy<Alpha>(target, da, sec, ease, update);
}

Alpha* Alpha::Too(DisplayObject* target, float a1, float sec, BEase* ease, UpdateEvent* update) {
    return makeTo<Alpha>(target, a1, sec, ease, update);
}

Alpha* Alpha::FromTo(DisplayObject* target, float a0, float a1, float sec, BEase* ease,
                     UpdateEvent* update) {
    return makeFromTo<Alpha>(target, a0, a1, sec, ease, update);
}
