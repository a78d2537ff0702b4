/*
 * Runs its children side by side: start raises every child's start, and onNext counts ended
 * children in `_dt`. When that count reaches `_duration`, the pack's own end is queued behind the
 * last child's end handlers. Ending skips children still running, stopping stops each child, and
 * pool clearing stops the pack, releases its children and empties it.
 */
#include "framework/tweens/TweenPack.h"

#include <stdexcept>
#include <utility>

TweenPack* TweenPack::create(std::span<BTween* const> tweens, std::int32_t loop) {
    TweenPack* pack = PoolOfTweenPack::instance().pop();
    pack->_duration = 0;
    pack->_dt = 0;
    pack->_isLoop = loop;
    pack->isPooled = pooledDefault();
    for (BTween* tween : tweens)
        pack->Add(tween);
    pack->start.unlock();
    return pack;
}

TweenContainer* TweenPack::Add(BTween* tween) {
    appendChild(_pack, tween);
    return this;
}

std::int32_t TweenPack::remove(BTween* tween) {
    for (std::int32_t i = 0; i < _duration; ++i) {
        if (_pack[i] != tween) continue;
        unlinkChild(i);
        const std::int32_t last = _duration - 1;
        // Removal swaps the last child into the gap, so order changes: [a, b, c] without a becomes
        // [c, b], and the unlinked handler moves to the freed last slot for reuse.
        _pack[i] = _pack[last];
        _pack[last] = nullptr;
        std::swap(_links[i], _links[last]);
        --_duration;
        return 1;
    }
    return 0;
}

void TweenPack::onNext(ObjectFree*, FEvent* event) {
    if (!isRunning()) return;
    ++_dt;
    nxt.raise(this);
    if (_dt == _duration) event->push(_eh_raise_end.get());
}

BTween* TweenPack::hide(std::int32_t) {
    throw std::runtime_error("ERROR: TweenPack can't hide target");
}

void TweenPack::onStart(ObjectFree* sender, FEvent* event) {
    // An empty pack has no child to wait for and takes the base start path.
    if (_duration == 0) {
        BTween::onStart(sender, event);
        return;
    }
    enterRunning();
    // A child may end at once and with it the whole pack.
    for (std::int32_t i = 0; i < _duration && _isExist && isRunning(); ++i)
        _pack[i]->start.raise(this);
}

void TweenPack::onEnd(ObjectFree* sender, FEvent* event) {
    ends.lock();
    // Only the children still running are skipped: skipping one that has
    // already ended would run it a second time.
    for (std::int32_t i = 0; _isExist && _dt < _duration && i < _duration; ++i)
        if (_pack[i]->isRunning()) _pack[i]->skip();
    BTween::onEnd(sender, event);
}

void TweenPack::onStop(ObjectFree* sender, FEvent* event) {
    const bool normal_end = ends.isRaising();
    for (std::int32_t i = 0; i < _duration; ++i) {
        // On a normal end the children stay ended and are only made startable again.
        if (normal_end)
            _pack[i]->start.unlock();
        else
            _pack[i]->stop.raise(this);
    }
    BTween::onStop(sender, event);
}

void TweenPack::poolClear() {
    if (!stop.isLocked()) stop.raise(this);
    releaseChildren(_pack);
    nxt.clear();
    BTween::poolClear();
}

void TweenPack::pushToPool() {
    PoolOfTweenPack::instance().push(this);
}
