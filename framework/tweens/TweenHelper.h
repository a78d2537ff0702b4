#pragma once

#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/BTween.h"

#include <cstdint>
#include <span>

class Atom;
class DisplayObject;
class Move;
class Alpha;
class Rotate;
class Scale;
class TweenPack;
class TweenSequence;
class Wait;

// Builds tweens with stored defaults: target, update event, curve, a break
// event that stops every tween built, and whether built tweens start at once,
// return to their pools and hide their targets. The trailing (ease, target,
// update) arguments of the builders override the defaults when given.
class TweenHelper : public ObjectFree {
public:
    TweenHelper();
    static TweenHelper* create(DisplayObject* target = nullptr, UpdateEvent* update = nullptr);

    Move* MoveTo(float x, float y, float sec, BEase* ease = nullptr,
                 DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Move* MoveFromTo(float x0, float y0, float x1, float y1, float sec, BEase* ease = nullptr,
                     DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Move* MoveBy(float dx, float dy, float sec, BEase* ease = nullptr,
                 DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    // 0 degrees points right, 90 up the screen.
    Move* MoveRadial(float angle, float distance, float sec, BEase* ease = nullptr,
                     DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Alpha* AlphaTo(float a, float sec, BEase* ease = nullptr, DisplayObject* target = nullptr,
                   UpdateEvent* update = nullptr);
    Alpha* AlphaFromTo(float a0, float a1, float sec, BEase* ease = nullptr,
                       DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Alpha* AlphaBy(float da, float sec, BEase* ease = nullptr, DisplayObject* target = nullptr,
                   UpdateEvent* update = nullptr);
    Rotate* RotateTo(float a, float sec, BEase* ease = nullptr, DisplayObject* target = nullptr,
                     UpdateEvent* update = nullptr);
    Rotate* RotateFromTo(float a0, float a1, float sec, BEase* ease = nullptr,
                         DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Rotate* RotateBy(float da, float sec, BEase* ease = nullptr, DisplayObject* target = nullptr,
                     UpdateEvent* update = nullptr);
    Scale* ScaleFromTo(float x0, float y0, float x1, float y1, float sec, BEase* ease = nullptr,
                       DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Scale* ScaleTo(float x, float y, float sec, BEase* ease = nullptr,
                   DisplayObject* target = nullptr, UpdateEvent* update = nullptr);
    Scale* ScaleBy(float dx, float dy, float sec, BEase* ease = nullptr,
                   DisplayObject* target = nullptr, UpdateEvent* update = nullptr);

    // A looping blink: fade to 0 over secOff, back to `alpha` over secOn.
    TweenSequence* BlinkOff(float alpha, float secOff, float secOn, BEase* easeOff = nullptr,
                            BEase* easeOn = nullptr, DisplayObject* target = nullptr,
                            UpdateEvent* update = nullptr);
    TweenSequence* seq(std::span<BTween* const> tweens, std::int32_t loop = 0);
    TweenPack* pk(std::span<BTween* const> tweens, std::int32_t loop = 0);
    // The same with the tweens as arguments.
    template <class... T> TweenSequence* seq_(T*... tweens) {
        BTween* list[] = {tweens...};
        return seq(list);
    }
    template <class... T> TweenPack* pk_(T*... tweens) {
        BTween* list[] = {tweens...};
        return pk(list);
    }
    Wait* wait(float sec, UpdateEvent* update = nullptr);
    // A looping wait whose end calls `handler` (which it then owns) every
    // `sec` seconds.
    Wait* ticker_h(FHandler* handler, float sec, UpdateEvent* update = nullptr);
    template <auto F>
    Wait* ticker(HandlerObject<F>* obj, float sec, UpdateEvent* update = nullptr) {
        return ticker_h(FHandler::create<F>(obj), sec, update);
    }

    // Defaults.
    TweenHelper* target(DisplayObject* obj);
    TweenHelper* update(UpdateEvent* event);
    TweenHelper* break_(FEvent* event);
    TweenHelper* ease(BEase* curve);
    TweenHelper* startAtOnce(std::int32_t on);
    TweenHelper* pooled(std::int32_t on);
    TweenHelper* hide(std::int32_t on);

    // A pooled helper with the same defaults.
    TweenHelper* Duplicate();
    // Resets the defaults and goes back to the pool.
    void teardown() override;

    // --- an atom's show and hide animations, wired through its events
    // The atom's `show` starts `tween`.
    static void setAsAtomShowTween(Atom* atom, BTween* tween);
    // The atom's `hide` starts `tween`; the atom finishes hiding when the
    // tween ends.
    static void setAsAtomHideTween(Atom* atom, BTween* tween);
    // Both, and hiding interrupts a running show tween.
    static void SetShowAndHideTwensForAtom(BTween* show, BTween* hide, Atom* atom);

    DisplayObject* _target = nullptr;
    // Generic on purpose: any per-frame update (a node's transmitter or the
    // application's) and any event that breaks the tween.
    UpdateEvent* _update = nullptr;
    BEase* _ease = nullptr;
    FEvent* _break = nullptr;
    std::int32_t _start = 0;
    std::int32_t _pooled = 0;
    std::int32_t _hide = 0;

private:
    BEase* easeOr(BEase* ease) const { return ease ? ease : _ease; }
    DisplayObject* targetOr(DisplayObject* target) const { return target ? target : _target; }
    UpdateEvent* updateOr(UpdateEvent* update) const { return update ? update : _update; }
    template <class T> T* _postInit(T* tween) {
        applyDefaults(tween);
        return tween;
    }
    void applyDefaults(BTween* tween);
};

using PoolOfTweenHelper = Pool<TweenHelper>;
