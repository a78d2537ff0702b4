/*
 * A pooled sequence that runs its children one at a time. Create resets the reused object and
 * appends children, and onStart starts child 0. onNext runs as each child ends: it advances `_dt`
 * and starts the next child, or queues the sequence's own end handler. skip sets `_isSkip`, so
 * each later child is skipped instead of started. `_seq` and `_links` stay in step by index, and
 * `_duration` is the child count.
 */
#include "framework/tweens/TweenSequence.h"

#include <stdexcept>

// A popped object keeps its old values, so every counter and flag is reset before any child is
// appended.
TweenSequence* TweenSequence::Create(std::span<BTween* const> tweens, std::int32_t loop) {
    TweenSequence* sequence = PoolOfTweenSequence::instance().pop();
    sequence->_isSkip = 0;
    sequence->_duration = 0;
    sequence->_dt = 0;
    sequence->_isLoop = loop;
    sequence->isPooled = pooledDefault();
    for (BTween* tween : tweens)
        sequence->add(tween);
    sequence->start.unlock();
    return sequence;
}

TweenSequence* TweenSequence::add(BTween* tween) {
    appendChild(_seq, tween);
    return this;
}

// Later children and their links shift down one place. The removed link is parked in the freed
// last slot. Example: removing B from A,B,C leaves `_seq` A,C,null, `_links` lA,lC,lB and
// `_duration` 2.
std::int32_t TweenSequence::Remove(BTween* tween) {
    for (std::int32_t i = 0; i < _duration; ++i) {
        if (_seq[i] != tween) continue;
        unlinkChild(i);
        FHandler* link = _links[i];
        for (std::int32_t j = i; j + 1 < _duration; ++j) {
            _seq[j] = _seq[j + 1];
            _links[j] = _links[j + 1];
        }
        --_duration;
        _seq[_duration] = nullptr;
        _links[_duration] = link;
        return 1;
    }
    return 0;
}

void TweenSequence::onNext(ObjectFree*, FEvent* event) {
    // Ends that arrive while the sequence is not running are ignored.
    if (!isRunning()) return;
    ++_dt;
    nxt.raise(this);
    // Example with 3 children: `_dt` 1 and 2 start children 1 and 2; at 3 the end handler is
    // pushed. Later calls push nothing.
    if (_dt < _duration) {
        BTween* next = _seq[_dt];
        if (_isSkip)
            next->skip();
        else
            next->start.raise(this);
    } else if (_dt == _duration) {
        event->push(_eh_raise_end.get());
    }
}

BTween* TweenSequence::hide(std::int32_t) {
    throw std::runtime_error("ERROR: TweenSequence can't hide target");
}

void TweenSequence::onStart(ObjectFree* sender, FEvent* event) {
    // An empty sequence takes the base start, having no child 0 to raise.
    if (_duration == 0) {
        BTween::onStart(sender, event);
        return;
    }
    _isSkip = 0;
    enterRunning();
    _seq[0]->start.raise(this);
}

void TweenSequence::skip() {
    _isSkip = 1;
    // An unstarted sequence is started first, so its first child exists to skip.
    if (!start.isLocked()) start.raise(this);
    if (_dt < _duration) _seq[_dt]->skip();
}

void TweenSequence::onEnd(ObjectFree* sender, FEvent* event) {
    ends.lock();
    // `_isExist` stops the loop if skipping freed the sequence. The index check moves past a child
    // whose skip did not advance `_dt`, so the loop always ends.
    while (_isExist && _dt < _duration) {
        const std::int32_t index = _dt;
        _seq[index]->skip();
        // A child that cannot end (freed elsewhere) is passed over.
        if (_dt == index) ++_dt;
    }
    BTween::onEnd(sender, event);
}

void TweenSequence::onStop(ObjectFree* sender, FEvent* event) {
    // Skipped while ends are raising. Otherwise the running child is stopped and the marked
    // targets of it and every later child are hidden.
    if (!ends.isRaising() && _dt < _duration) {
        _seq[_dt]->stop.raise(this);
        for (std::int32_t i = _dt; i < _duration; ++i)
            _seq[i]->hideTargetIfMarked();
    }
    BTween::onStop(sender, event);
}

void TweenSequence::poolClear() {
    // Stops a running sequence before its children are released.
    if (!stop.isLocked()) stop.raise(this);
    releaseChildren(_seq);
    nxt.clear();
    _isSkip = 0;
    BTween::poolClear();
}

void TweenSequence::pushToPool() {
    PoolOfTweenSequence::instance().push(this);
}
