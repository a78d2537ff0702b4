#pragma once

#include "framework/pools/Pool.h"
#include "framework/tweens/TweenContainer.h"

#include <cstdint>
#include <span>
#include <vector>

// Runs its children one after another. `_dt` is the index of the running
// child. The sequence ends after the last child's end handlers have run.
class TweenSequence : public TweenContainer {
public:
    static TweenSequence* Create(std::span<BTween* const> tweens = {}, std::int32_t loop = 0);

    TweenSequence* add(BTween* tween);
    TweenContainer* Add(BTween* tween) override { return add(tween); }
    // Adds and returns the sequence, for chaining.
    TweenSequence* _(BTween* tween) { return add(tween); }
    // Removes `tween` keeping the order of the others; 1 when found.
    std::int32_t Remove(BTween* tween);
    void onNext(ObjectFree* sender, FEvent* event) override;

    BTween* hide(std::int32_t on) override;
    void onStart(ObjectFree* sender, FEvent* event) override;
    void onStop(ObjectFree* sender, FEvent* event) override;
    void onEnd(ObjectFree* sender, FEvent* event) override;
    // Skips the running child and, through the chain, every following one.
    void skip() override;
    void poolClear() override;

    std::int32_t count() const { return _duration; }
    BTween* child(std::int32_t index) const { return _seq[index]; }

    std::vector<BTween*> _seq;
    // Raised with the sequence as data each time a child ends.
    Event<TweenSequence> nxt{"sequence next"};
    std::int32_t _isSkip = 0;

protected:
    void pushToPool() override;
};

using PoolOfTweenSequence = Pool<TweenSequence>;
