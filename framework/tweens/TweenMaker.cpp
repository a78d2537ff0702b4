/*
 * Builds tweens through a chain of calls and hands out one finished tween. Each builder creates a
 * tween on the maker's `_target` and `_update` and passes it to _postInit. _postInit sets the
 * tween's pool flag, adds it to the innermost open group and makes it `_tween`, the item the
 * modifiers act on. pack() and seq() push a group on the `_containers` stack and x() pops it.
 * out() returns the outermost group, or the lone tween, after attaching the AddStop and AddFree
 * events and emptying the stack. Makers are pooled, and teardown forgets all state before the
 * push.
 */
#include "framework/tweens/TweenMaker.h"

#include "framework/display/DisplayObject.h"
#include "framework/display/FreeDisplayObject.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/FrameTween.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Rotate.h"
#include "framework/tweens/Scale.h"
#include "framework/tweens/TweenHelper.h"
#include "framework/tweens/TweenPack.h"
#include "framework/tweens/TweenSequence.h"
#include "framework/tweens/Wait.h"

#include <cmath>
#include <numbers>
#include <utility>

TweenMaker* TweenMaker::create(UpdateEvent* update) {
    TweenMaker* maker = PoolOfTweenMaker::instance().pop();
    // The weak lists are made on first use and kept across pool reuse; teardown only clears them.
    if (!maker->_stop_list) maker->_stop_list = PArray::Weak();
    if (!maker->_free_list) maker->_free_list = PArray::Weak();
    // A null update keeps the current `_update`, which teardown sets to null.
    if (update) maker->_update = update;
    return maker;
}

TweenMaker* TweenMaker::update(UpdateEvent* event) {
    _update = event;
    return this;
}

TweenMaker* TweenMaker::target(DisplayObject* obj) {
    _target = obj;
    return this;
}

TweenMaker* TweenMaker::_postInit(BTween* tween) {
    // Every built tween takes `_auto_free`, which only teardown sets (to 1); autoFree() changes
    // just the last built item.
    tween->isPooled = _auto_free;
    // With no open group the tween stands alone and only becomes `_tween`, so a later builder
    // replaces it and out() returns that later one.
    if (_container) _container->Add(tween);
    _tween = tween;
    return this;
}

TweenMaker* TweenMaker::MoveTo(float x, float y, float sec, BEase* ease) {
    return _postInit(Move::Too(_target, x, y, sec, ease, _update));
}

TweenMaker* TweenMaker::MoveFromTo(float x0, float y0, float x1, float y1, float sec, BEase* ease) {
    return _postInit(Move::FromTo(_target, x0, y0, x1, y1, sec, ease, _update));
}

TweenMaker* TweenMaker::MoveBy(float dx, float dy, float sec, BEase* ease) {
    return _postInit(Move::by(_target, dx, dy, sec, ease, _update));
}

TweenMaker* TweenMaker::MoveRadial(float angle, float distance, float sec, BEase* ease) {
    // Example: angle 0 with distance 5 gives dx 5 and no vertical move.
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // The screen's y axis grows downward, so "up" is a negative y.
    return MoveBy(distance * std::cos(radians), -distance * std::sin(radians), sec, ease);
}

TweenMaker* TweenMaker::AlphaTo(float a, float sec, BEase* ease) {
    return _postInit(Alpha::Too(_target, a, sec, ease, _update));
}

TweenMaker* TweenMaker::AlphaFromTo(float a0, float a1, float sec, BEase* ease) {
    return _postInit(Alpha::FromTo(_target, a0, a1, sec, ease, _update));
}

TweenMaker* TweenMaker::AlphaBy(float da, float sec, BEase* ease) {
    return _postInit(Alpha::By(_target, da, sec, ease, _update));
}

TweenMaker* TweenMaker::RotateTo(float a, float sec, BEase* ease) {
    return _postInit(Rotate::too(_target, a, sec, ease, _update));
}

TweenMaker* TweenMaker::RotateFromTo(float a0, float a1, float sec, BEase* ease) {
    return _postInit(Rotate::fromTo(_target, a0, a1, sec, ease, _update));
}

TweenMaker* TweenMaker::RotateBy(float da, float sec, BEase* ease) {
    return _postInit(Rotate::by(_target, da, sec, ease, _update));
}

TweenMaker* TweenMaker::ScaleFromTo(float x0, float y0, float x1, float y1, float sec,
                                    BEase* ease) {
    return _postInit(Scale::fromTo(_target, x0, y0, x1, y1, sec, ease, _update));
}

TweenMaker* TweenMaker::ScaleTo(float x, float y, float sec, BEase* ease) {
    return _postInit(Scale::too(_target, x, y, sec, ease, _update));
}

TweenMaker* TweenMaker::ScaleBy(float dx, float dy, float sec, BEase* ease) {
    return _postInit(Scale::by(_target, dx, dy, sec, ease, _update));
}

TweenMaker* TweenMaker::Wait(float sec) {
    return _postInit(::Wait::sec(sec, _update));
}

TweenMaker* TweenMaker::FramesFromTo(std::int32_t frame0, std::int32_t frame1, float sec) {
    return _postInit(FrameTween::fromTo(_target, frame0, frame1, sec, _update));
}

TweenMaker* TweenMaker::BlinkOff() {
    return nullptr;
}

TweenMaker* TweenMaker::openGroup(TweenContainer* group) {
    // The new group is first added to the group already open, which nests it, and becomes the last
    // built item.
    _postInit(group);
    // The stack grows by one slot only when full; slots past `_containers_len` stay nullptr for
    // reuse.
    if (static_cast<std::size_t>(_containers_len) == _containers.size())
        _containers.resize(_containers_len + 1);
    _containers[_containers_len++] = group;
    _container = group;
    return this;
}

TweenMaker* TweenMaker::pack(std::int32_t loop) {
    return openGroup(TweenPack::create({}, loop));
}

TweenMaker* TweenMaker::seq(std::int32_t loop) {
    return openGroup(TweenSequence::Create({}, loop));
}

TweenMaker* TweenMaker::x() {
    // With no open group nothing changes.
    if (_containers_len == 0) return this;
    // The closed group becomes the last built item, so modifiers such as Loop() now act on the
    // whole group, and its parent is open again; seq()->pack()->x() leaves `_containers_len` 1
    // with the sequence open.
    _tween = _container;
    _containers[--_containers_len] = nullptr;
    _container = _containers_len > 0 ? _containers[_containers_len - 1] : nullptr;
    return this;
}

TweenMaker* TweenMaker::Loop() {
    // Each modifier does nothing when no item was built or after out() forgot it.
    if (_tween) _tween->loop();
    return this;
}

TweenMaker* TweenMaker::autoFree(std::int32_t on) {
    if (_tween) _tween->pooled(on);
    return this;
}

TweenMaker* TweenMaker::startWith(FEvent* event) {
    if (_tween) _tween->startWith(event);
    return this;
}

TweenMaker* TweenMaker::stopWith(FEvent* event) {
    if (_tween) _tween->stopWith(event);
    return this;
}

TweenMaker* TweenMaker::freeWith(FEvent* event, std::int32_t last) {
    if (_tween) _tween->FreeWith(event, last);
    return this;
}

TweenMaker* TweenMaker::freeWithTarget() {
    // Needs both a tween and a target; `last` is passed as 1 here, while out() passes 0 for the
    // AddFree events.
    if (_tween && _target) _tween->FreeWith(&_target->_free, 1);
    return this;
}

TweenMaker* TweenMaker::whenEnd(FHandler* handler) {
    if (_tween) _tween->whenEnd(handler);
    return this;
}

TweenMaker* TweenMaker::whenStop(FHandler* handler) {
    if (_tween) _tween->whenStop(handler);
    return this;
}

TweenMaker* TweenMaker::whenStart(FHandler* handler) {
    if (_tween) _tween->whenStart(handler);
    return this;
}

TweenMaker* TweenMaker::whenFree(FHandler* handler) {
    if (_tween) _tween->whenFree(handler);
    return this;
}

TweenMaker* TweenMaker::whenFreeTween(BTween* tween) {
    if (_tween) _tween->whenFreeTween(tween);
    return this;
}

TweenMaker* TweenMaker::queEnd(FHandler* handler, ObjectFree* data) {
    if (_tween) _tween->queEnd(handler, data);
    return this;
}

TweenMaker* TweenMaker::queStop(FHandler* handler, ObjectFree* data) {
    if (_tween) _tween->queStop(handler, data);
    return this;
}

TweenMaker* TweenMaker::queFree(FHandler* handler, ObjectFree* data) {
    if (_tween) _tween->queFree(handler, data);
    return this;
}

TweenMaker* TweenMaker::hideTarget(std::int32_t on) {
    if (_tween) _tween->hide(on);
    return this;
}

TweenMaker* TweenMaker::freeTargetWhenStop() {
    // Per the header, the object made here frees `_target` when the tween's stop event (below, its
    // free event) is raised.
    if (_tween && _target) FreeDisplayObject::create(_target, &_tween->stop);
    return this;
}

TweenMaker* TweenMaker::freeTargetWhenFree() {
    if (_tween && _target) FreeDisplayObject::create(_target, &_tween->_free);
    return this;
}

TweenMaker* TweenMaker::setName(std::string tween_name) {
    if (_tween) _tween->setName(std::move(tween_name));
    return this;
}

TweenMaker* TweenMaker::AddStop(FEvent* event) {
    // Null events are dropped; each kept event is applied in out() to every later result, since
    // out() does not clear the lists.
    if (event) _stop_list->add(event);
    return this;
}

TweenMaker* TweenMaker::AddFree(FEvent* event) {
    if (event) _free_list->add(event);
    return this;
}

BTween* TweenMaker::out() {
    // The outermost group is taken over `_tween` even while groups are still open, so a missing
    // x() still yields the whole tree.
    BTween* result = _containers_len > 0 ? _containers[0] : _tween;
    for (std::int32_t i = 0; i < _containers_len; ++i)
        _containers[i] = nullptr;
    _containers_len = 0;
    _container = nullptr;
    _tween = nullptr;
    // When nothing was built, null is returned and the lists are not applied.
    if (!result) return nullptr;
    for (ObjectFree* event : *_stop_list)
        result->stopWith(static_cast<FEvent*>(event));
    for (ObjectFree* event : *_free_list)
        result->FreeWith(static_cast<FEvent*>(event), 0);
    return result;
}

BTween* TweenMaker::run() {
    BTween* result = out();
    // With nothing built, run() returns null without starting anything.
    if (result) result->run();
    return result;
}

TweenMaker* TweenMaker::byHelper(TweenHelper* helper) {
    // Only the break event is taken, as a stop event; the helper's curve, start, pool and hide
    // defaults are not taken.
    _target = helper->_target;
    _update = helper->_update;
    if (helper->_break) AddStop(helper->_break);
    return this;
}

void TweenMaker::teardown() {
    _target = nullptr;
    _update = nullptr;
    // The lists are emptied but kept, for reuse after create.
    _stop_list->Clear(0);
    _free_list->Clear(0);
    for (std::int32_t i = 0; i < _containers_len; ++i)
        _containers[i] = nullptr;
    _containers_len = 0;
    _container = nullptr;
    _tween = nullptr;
    // Restores the pool flag that builders give their tweens.
    _auto_free = 1;
    PoolOfTweenMaker::instance().push(this);
}
