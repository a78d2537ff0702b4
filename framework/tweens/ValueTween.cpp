/*
 * The three start modes fill whichever of start, end and change is missing, then run the common
 * start. Updates ease from `_a0` by `_da`, and the end writes `_a1`.
 */
#include "framework/tweens/ValueTween.h"

void ValueTween::onStartBy(ObjectFree* sender, FEvent* event) {
    _a0 = readValue();
    // Example: a current value of 0.5 and `_da` of 0.25 give `_a1` 0.75.
    _a1 = _a0 + _da;
    onStart(sender, event);
}

void ValueTween::onStartTo(ObjectFree* sender, FEvent* event) {
    _a0 = readValue();
    _da = _a1 - _a0;
    onStart(sender, event);
}

void ValueTween::onStartFromTo(ObjectFree* sender, FEvent* event) {
    writeValue(_a0);
    onStart(sender, event);
}

void ValueTween::onUpdate(TDeltaTime* delta, FEvent*) {
    _dt += delta->dt_ms;
    if (!timeIsUp()) {
        // Time left: only the eased value is written, and ends is not raised.
        if (_da != 0) writeValue(_ease->calc(progress(), _a0, _da));
        return;
    }
    writeFinal();
    ends.raise(this);
}

void ValueTween::writeFinal() {
    // Needs `_tdo` and a nonzero change.
    if (_tdo && _da != 0) writeValue(_a1);
}

void ValueTween::onEnd(ObjectFree* sender, FEvent* event) {
    writeFinal();
    BTween::onEnd(sender, event);
}
