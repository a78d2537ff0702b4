/*
 * The start variants fill in whichever start, end and change values the creation function left
 * open, reading them from the target, and then hand over to the common start. Each update eases
 * both changing axes by progress. When time is up, the end values are written and `ends` is
 * raised.
 */
#include "framework/tweens/PairTween.h"

void PairTween::onStartBy(ObjectFree* sender, FEvent* event) {
    _x0 = readX(), _y0 = readY();
    _x1 = _x0 + _dx, _y1 = _y0 + _dy;
    onStart(sender, event);
}

void PairTween::onStartFromTo(ObjectFree* sender, FEvent* event) {
    writeX(_x0), writeY(_y0);
    onStart(sender, event);
}

void PairTween::onStartFromToX(ObjectFree* sender, FEvent* event) {
    writeX(_x0);
    // The untouched axis gets a change of 0, so updates leave it free for other tweens.
    _y0 = _y1 = readY();
    _dy = 0;
    onStart(sender, event);
}

void PairTween::onStartFromToY(ObjectFree* sender, FEvent* event) {
    writeY(_y0);
    _x0 = _x1 = readX();
    _dx = 0;
    onStart(sender, event);
}

void PairTween::onStartTo(ObjectFree* sender, FEvent* event) {
    _x0 = readX(), _y0 = readY();
    _dx = _x1 - _x0, _dy = _y1 - _y0;
    onStart(sender, event);
}

void PairTween::onStartToX(ObjectFree* sender, FEvent* event) {
    _x0 = readX(), _y0 = readY();
    _y1 = _y0;
    _dx = _x1 - _x0, _dy = 0;
    onStart(sender, event);
}

void PairTween::onStartToY(ObjectFree* sender, FEvent* event) {
    _x0 = readX(), _y0 = readY();
    _x1 = _x0;
    _dx = 0, _dy = _y1 - _y0;
    onStart(sender, event);
}

void PairTween::onUpdate(TDeltaTime* delta, FEvent*) {
    _dt += delta->dt_ms;
    if (!timeIsUp()) {
        const float t = progress();
        if (_dx != 0) writeX(_ease->calc(t, _x0, _dx));
        if (_dy != 0) writeY(_ease->calc(t, _y0, _dy));
        return;
    }
    writeFinal();
    ends.raise(this);
}

void PairTween::writeFinal() {
    if (!_tdo) return;
    if (_dx != 0) writeX(_x1);
    if (_dy != 0) writeY(_y1);
}

void PairTween::onEnd(ObjectFree* sender, FEvent* event) {
    // A loop restarts inside the base end and its start variant reads the
    // target again, so this round is finished first.
    const bool restarts = _isLoop != 0;
    // Example: a looping move from 0 to 100 writes 100 here before the base end restarts it.
    // Writing it afterwards would overwrite the values the new round's start variant has just set.
    if (restarts) writeFinal();
    BTween::onEnd(sender, event);
    if (!restarts) writeFinal();
}
