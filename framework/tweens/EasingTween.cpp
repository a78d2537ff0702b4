#include "framework/tweens/EasingTween.h"

void EasingTween::onStop(ObjectFree* sender, FEvent* event) {
    if (_isHide) _TargetHide();
    BTween::onStop(sender, event);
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
