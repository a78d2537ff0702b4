/*
 * Declares the seven start variants, the per-axis read and write hooks that subclasses map onto
 * target properties, and template factories shared by Move and Scale. Each factory pops a T from
 * T::pool(), arms it through armEasing with one start variant, and then stores only the values
 * that variant needs. The remaining values are filled in from the target when `start` fires, and
 * onUpdate and writeFinal then drive the axes through the hooks.
 */
#pragma once

#include "framework/tweens/EasingTween.h"

// An easing tween of two axes of the target (position or scale). An axis
// whose change is exactly 0 is never written, so another tween may drive it
// at the same time.
class PairTween : public EasingTween {
public:
    // Start variants, chosen by the creation functions.
    void onStartBy(ObjectFree* sender, FEvent* event);
    void onStartFromTo(ObjectFree* sender, FEvent* event);
    void onStartFromToX(ObjectFree* sender, FEvent* event);
    void onStartFromToY(ObjectFree* sender, FEvent* event);
    void onStartTo(ObjectFree* sender, FEvent* event);
    void onStartToX(ObjectFree* sender, FEvent* event);
    void onStartToY(ObjectFree* sender, FEvent* event);

    void onUpdate(TDeltaTime* delta, FEvent* event) override;
    // Leaves the target at the final values, also when the tween is skipped.
    void onEnd(ObjectFree* sender, FEvent* event) override;

    // Start, end and change for each axis. Once the tween runs, the change equals end minus start,
    // and a change of 0 marks an axis that is never written.
    float _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0, _dx = 0, _dy = 0;

protected:
    virtual float readX() const = 0;
    virtual float readY() const = 0;
    virtual void writeX(float value) = 0;
    virtual void writeY(float value) = 0;
    void writeFinal();

    template <class T>
    static T* makeBy(DisplayObject* t, float dx, float dy, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartBy>(t, sec, e, u);
        tween->_dx = dx, tween->_dy = dy;
        return tween;
    }
    template <class T>
    static T* makeFromTo(DisplayObject* t, float x0, float y0, float x1, float y1, float sec,
                         BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartFromTo>(t, sec, e, u);
        tween->_x0 = x0, tween->_y0 = y0, tween->_x1 = x1, tween->_y1 = y1;
        // Example: x from 10 to 40 and y from 5 to 5 give _dx 30 and _dy 0, so y is never written.
        tween->_dx = x1 - x0, tween->_dy = y1 - y0;
        return tween;
    }
    template <class T>
    static T* makeFromToX(DisplayObject* t, float x0, float x1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartFromToX>(t, sec, e, u);
        // Only the x values are known here; onStartFromToX takes y from the target at start.
        tween->_x0 = x0, tween->_x1 = x1, tween->_dx = x1 - x0;
        return tween;
    }
    template <class T>
    static T* makeFromToY(DisplayObject* t, float y0, float y1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartFromToY>(t, sec, e, u);
        tween->_y0 = y0, tween->_y1 = y1, tween->_dy = y1 - y0;
        return tween;
    }
    template <class T>
    static T* makeTo(DisplayObject* t, float x1, float y1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartTo>(t, sec, e, u);
        // The changes are left to onStartTo, which computes them from the target's position when
        // the tween starts.
        tween->_x1 = x1, tween->_y1 = y1;
        return tween;
    }
    template <class T>
    static T* makeToX(DisplayObject* t, float x1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartToX>(t, sec, e, u);
        tween->_x1 = x1;
        return tween;
    }
    template <class T>
    static T* makeToY(DisplayObject* t, float y1, float sec, BEase* e, UpdateEvent* u) {
        T* tween = T::pool().pop();
        tween->template armEasing<&PairTween::onStartToY>(t, sec, e, u);
        tween->_y1 = y1;
        return tween;
    }
};
