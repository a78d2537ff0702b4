#pragma once

#include "framework/display/DisplayObject.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenTarget.h"

// A tween that moves properties of a display object along an easing curve.
// Its start handler runs one of the subclass's start variants, chosen by the
// creation function, which reads or writes the target's current values.
class Atom;

class EasingTween : public BTween {
public:
    void onStop(ObjectFree* sender, FEvent* event) override;
    void poolClear() override;
    void hideTargetIfMarked() override;
    // Hides the target (an atom hides itself, anything else leaves its parent).
    void _TargetHide();

    BEase* _ease = nullptr;
    DisplayObject* _tdo = nullptr;
    // The target as an atom, or nothing.
    Atom* _ta = nullptr;

protected:
    // Arming of the easing tweens: target, curve (default the shared
    // Linear), update event (default: the target's screen node) and the
    // start variant F run by `start`.
    template <auto F>
    void armEasing(DisplayObject* target, float sec, BEase* ease, UpdateEvent* update) {
        _tdo = target;
        _ta = targetAsAtom(target);
        if (!update && secondsToMs(sec) > 0) update = targetUpdateEvent(_ta);
        arm(sec, update);
        _ease = ease ? ease : defaultEase();
        _isHide = 0;
        _eh_start->setMtd<F>(static_cast<HandlerObject<F>*>(this));
    }
    // Normalised time of the running tween.
    float progress() const { return static_cast<float>(_dt) * kt; }
    bool timeIsUp() const { return _dt >= _duration; }
};
