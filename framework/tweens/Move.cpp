/*
 * Each creation function forwards to the PairTween factory of the same shape, which pops a Move
 * from its pool, arms it with the matching start variant and stores the given values. `by` keeps
 * offsets, the From variants fix the start values, and the To variants read the target's position
 * when the tween starts.
 */
#include "framework/tweens/Move.h"
#include "framework/shell/UpdateEvent.h"

Move* Move::by(DisplayObject* target, float dx, float dy, float sec, BEase* ease,
               UpdateEvent* update) {
    return makeBy<Move>(target, dx, dy, sec, ease, update);
}

Move* Move::FromTo(DisplayObject* target, float x0, float y0, float x1, float y1, float sec,
                   BEase* ease, UpdateEvent* update) {
    return makeFromTo<Move>(target, x0, y0, x1, y1, sec, ease, update);
}

Move* Move::FromToX(DisplayObject* target, float x0, float x1, float sec, BEase* ease,
                    UpdateEvent* update) {
    return makeFromToX<Move>(target, x0, x1, sec, ease, update);
}

Move* Move::FromToY(DisplayObject* target, float y0, float y1, float sec, BEase* ease,
                    UpdateEvent* update) {
    return makeFromToY<Move>(target, y0, y1, sec, ease, update);
}

// Both axes are read at start, so an axis already at its goal gets a change of 0 and is never
// written.
Move* Move::Too(DisplayObject* target, float x1, float y1, float sec, BEase* ease,
                UpdateEvent* update) {
    return makeTo<Move>(target, x1, y1, sec, ease, update);
}

Move* Move::ToX(DisplayObject* target, float x1, float sec, BEase* ease, UpdateEvent* update) {
    return makeToX<Move>(target, x1, sec, ease, update);
}

Move* Move::ToY(DisplayObject* target, float y1, float sec, BEase* ease, UpdateEvent* update) {
    return makeToY<Move>(target, y1, sec, ease, update);
}
