/*
 * Builds single tweens, blinks, groups and waits, filling any argument left null from the helper's
 * stored target, update event and curve. Each result then passes through applyDefaults for the
 * break event, pool flag, hide flag and optional start. Chained setters that return the helper set
 * those defaults. Helpers come from and go back to a pool: create sets target and update, and
 * teardown resets every default before pushing. The static members wire a tween to an atom's show
 * and hide events.
 */
#include "framework/tweens/TweenHelper.h"

#include "framework/display/Atom.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Rotate.h"
#include "framework/tweens/Scale.h"
#include "framework/tweens/TweenPack.h"
#include "framework/tweens/TweenSequence.h"
#include "framework/tweens/Wait.h"

#include <cmath>
#include <numbers>

TweenHelper::TweenHelper() : _ease(defaultEase()) {
    _isExist = 1;
}

TweenHelper* TweenHelper::create(DisplayObject* target, UpdateEvent* update) {
    // Whether new or reused, a popped helper carries reset defaults (from the constructor or
    // teardown), so only target and update are set here.
    TweenHelper* helper = PoolOfTweenHelper::instance().pop();
    helper->_target = target;
    helper->_update = update;
    return helper;
}

void TweenHelper::applyDefaults(BTween* tween) {
    if (_break) tween->breakWith(_break);
    tween->isPooled = _pooled;
    // Set directly: groups refuse hide() but accept the flag.
    tween->_isHide = _hide;
    // Start is raised last, after the break, pool and hide flags are in place, so a tween that
    // starts at once already has them.
    if (_start) tween->start.raise(tween);
}

Move* TweenHelper::MoveTo(float x, float y, float sec, BEase* ease, DisplayObject* target,
                          UpdateEvent* update) {
    return _postInit(Move::Too(targetOr(target), x, y, sec, easeOr(ease), updateOr(update)));
}

Move* TweenHelper::MoveFromTo(float x0, float y0, float x1, float y1, float sec, BEase* ease,
                              DisplayObject* target, UpdateEvent* update) {
    return _postInit(
        Move::FromTo(targetOr(target), x0, y0, x1, y1, sec, easeOr(ease), updateOr(update)));
}

Move* TweenHelper::MoveBy(float dx, float dy, float sec, BEase* ease, DisplayObject* target,
                          UpdateEvent* update) {
    return _postInit(Move::by(targetOr(target), dx, dy, sec, easeOr(ease), updateOr(update)));
}

Move* TweenHelper::MoveRadial(float angle, float distance, float sec, BEase* ease,
                              DisplayObject* target, UpdateEvent* update) {
    // Degrees to radians; the sine is negated because a positive y points down the screen, so
    // angle 90 with distance 10 gives dx about 0 and dy -10.
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // Goes through MoveBy, so the defaults are applied once, there.
    return MoveBy(distance * std::cos(radians), -distance * std::sin(radians), sec, ease, target,
                  update);
}

Alpha* TweenHelper::AlphaTo(float a, float sec, BEase* ease, DisplayObject* target,
                            UpdateEvent* update) {
    return _postInit(Alpha::Too(targetOr(target), a, sec, easeOr(ease), updateOr(update)));
}

Alpha* TweenHelper::AlphaFromTo(float a0, float a1, float sec, BEase* ease, DisplayObject* target,
                                UpdateEvent* update) {
    return _postInit(Alpha::FromTo(targetOr(target), a0, a1, sec, easeOr(ease), updateOr(update)));
}

Alpha* TweenHelper::AlphaBy(float da, float sec, BEase* ease, DisplayObject* target,
                            UpdateEvent* update) {
    return _postInit(Alpha::By(targetOr(target), da, sec, easeOr(ease), updateOr(update)));
}

Rotate* TweenHelper::RotateTo(float a, float sec, BEase* ease, DisplayObject* target,
                              UpdateEvent* update) {
    return _postInit(Rotate::too(targetOr(target), a, sec, easeOr(ease), updateOr(update)));
}

Rotate* TweenHelper::RotateFromTo(float a0, float a1, float sec, BEase* ease, DisplayObject* target,
                                  UpdateEvent* update) {
    return _postInit(Rotate::fromTo(targetOr(target), a0, a1, sec, easeOr(ease), updateOr(update)));
}

Rotate* TweenHelper::RotateBy(float da, float sec, BEase* ease, DisplayObject* target,
                              UpdateEvent* update) {
    return _postInit(Rotate::by(targetOr(target), da, sec, easeOr(ease), updateOr(update)));
}

Scale* TweenHelper::ScaleFromTo(float x0, float y0, float x1, float y1, float sec, BEase* ease,
                                DisplayObject* target, UpdateEvent* update) {
    return _postInit(
        Scale::fromTo(targetOr(target), x0, y0, x1, y1, sec, easeOr(ease), updateOr(update)));
}

Scale* TweenHelper::ScaleTo(float x, float y, float sec, BEase* ease, DisplayObject* target,
                            UpdateEvent* update) {
    return _postInit(Scale::too(targetOr(target), x, y, sec, easeOr(ease), updateOr(update)));
}

Scale* TweenHelper::ScaleBy(float dx, float dy, float sec, BEase* ease, DisplayObject* target,
                            UpdateEvent* update) {
    return _postInit(Scale::by(targetOr(target), dx, dy, sec, easeOr(ease), updateOr(update)));
}

TweenSequence* TweenHelper::BlinkOff(float alpha, float secOff, float secOn, BEase* easeOff,
                                     BEase* easeOn, DisplayObject* target, UpdateEvent* update) {
    // The two fades are built directly and only the sequence passes through _postInit, so the
    // break, start, pool and hide defaults land on the sequence alone; loop 1 makes it the looping
    // blink.
    DisplayObject* shown = targetOr(target);
    UpdateEvent* ticks = updateOr(update);
    BTween* steps[] = {Alpha::Too(shown, 0, secOff, easeOr(easeOff), ticks),
                       Alpha::Too(shown, alpha, secOn, easeOr(easeOn), ticks)};
    return _postInit(TweenSequence::Create(steps, 1));
}

TweenSequence* TweenHelper::seq(std::span<BTween* const> tweens, std::int32_t loop) {
    // The given tweens are taken as they are; the defaults apply only to the new group.
    return _postInit(TweenSequence::Create(tweens, loop));
}

TweenPack* TweenHelper::pk(std::span<BTween* const> tweens, std::int32_t loop) {
    return _postInit(TweenPack::create(tweens, loop));
}

Wait* TweenHelper::wait(float sec, UpdateEvent* update) {
    return _postInit(Wait::sec(sec, updateOr(update)));
}

Wait* TweenHelper::ticker_h(FHandler* handler, float sec, UpdateEvent* update) {
    Wait* wait = Wait::sec(sec, updateOr(update));
    handler->pooled(1);
    wait->whenEnd(handler);
    // Looping before the defaults (which may start the wait) and again after
    // them: a looping wait is never pooled.
    wait->loop();
    _postInit(wait);
    wait->loop();
    return wait;
}

TweenHelper* TweenHelper::target(DisplayObject* obj) {
    _target = obj;
    return this;
}

TweenHelper* TweenHelper::update(UpdateEvent* event) {
    _update = event;
    return this;
}

TweenHelper* TweenHelper::break_(FEvent* event) {
    _break = event;
    return this;
}

TweenHelper* TweenHelper::ease(BEase* curve) {
    // A null curve restores the shared default instead of leaving the helper without one.
    _ease = curve ? curve : defaultEase();
    return this;
}

TweenHelper* TweenHelper::startAtOnce(std::int32_t on) {
    _start = on;
    return this;
}

TweenHelper* TweenHelper::pooled(std::int32_t on) {
    _pooled = on;
    return this;
}

TweenHelper* TweenHelper::hide(std::int32_t on) {
    _hide = on;
    return this;
}

TweenHelper* TweenHelper::Duplicate() {
    // The copy comes from the pool with target and update, and every other default is copied
    // across.
    TweenHelper* copy = create(_target, _update);
    copy->_ease = _ease;
    copy->_break = _break;
    copy->_start = _start;
    copy->_pooled = _pooled;
    copy->_hide = _hide;
    return copy;
}

void TweenHelper::teardown() {
    // Every default returns to its constructed value before the push, so a later create starts
    // from the same values as a new helper.
    _target = nullptr;
    _update = nullptr;
    _ease = defaultEase();
    _break = nullptr;
    _start = 0;
    _pooled = 0;
    _hide = 0;
    PoolOfTweenHelper::instance().push(this);
}

void TweenHelper::setAsAtomShowTween(Atom* atom, BTween* tween) {
    // The handler raises the tween's start whenever the atom's show is raised.
    atom->show.add(tween->start.raise_handler(1));
}

void TweenHelper::setAsAtomHideTween(Atom* atom, BTween* tween) {
    atom->hide.add(tween->start.raise_handler(1));
    // Hiding now completes when the tween ends, not at once.
    tween->ends.add(atom->_eh_hide_to_hideend.get());
}

void TweenHelper::SetShowAndHideTwensForAtom(BTween* show, BTween* hide, Atom* atom) {
    // The show tween's stop goes onto `hide` before the hide tween's start handler, so it sits
    // earlier in that event's list.
    atom->hide.add(show->stop.raise_handler(1));
    setAsAtomShowTween(atom, show);
    setAsAtomHideTween(atom, hide);
}
