#include "framework/tweens/EasingTween.h"

void EasingTween::onStop(ObjectFree* sender, FEvent* event) {
    // Stopped (its `stop` locked) before the target hides: an atom's hide
    // step stops the atom's tweens, and this may be one of them.
    BTween::onStop(sender, event);
    if (_isHide && _tdo) _TargetHide();
}

void EasingTween::poolClear() {
    BTween::poolClear();
    _ease = nullptr;
    _tdo = nullptr;
    _ta = nullptr;
}

void EasingTween::hideTargetIfMarked() {
    if (_isHide) _TargetHide();
}

void EasingTween::_TargetHide() {
    hideTarget(_tdo, _ta);
}
