#pragma once

#include "framework/tweens/EasingTween.h"

// An easing tween of one value of the target (alpha or rotation). A change of
// exactly 0 is never written.
class ValueTween : public EasingTween {
public:
    void onStartBy(ObjectFree* sender, FEvent* event);
    void onStartTo(ObjectFree* sender, FEvent* event);
    void onStartFromTo(ObjectFree* sender, FEvent* event);

    void onUpdate(TDeltaTime* delta, FEvent* event) override;
    // Writes the final value, then the base end: a skipped tween also leaves
    // its target at the final value.
    void onEnd(ObjectFree* sender, FEvent* event) override;

    float _a0 = 0, _a1 = 0, _da = 0;

protected:
    virtual float readValue() const = 0;
    virtual void writeValue(float value) = 0;
    void writeFinal();

    template <class T>
    static T* makeBy(DisplayObject* t, float da, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&ValueTween::onStartBy>(t, sec, e, u);
        tween->_da = da;
        return tween;
    }
    template <class T>
    static T* makeTo(DisplayObject* t, float a1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&ValueTween::onStartTo>(t, sec, e, u);
        tween->_a1 = a1;
        return tween;
    }
    template <class T>
    static T* makeFromTo(DisplayObject* t, float a0, float a1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&ValueTween::onStartFromTo>(t, sec, e, u);
        tween->_a0 = a0, tween->_a1 = a1, tween->_da = a1 - a0;
        return tween;
    }
};
