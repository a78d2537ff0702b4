#pragma once

#include "framework/pools/Pool.h"
#include "framework/tweens/TweenContainer.h"

#include <cstdint>
#include <span>
#include <vector>

// Runs its children side by side. `_dt` counts the children that have
// ended; the pack ends after the end handlers of the child that ended last.
class TweenPack : public TweenContainer {
public:
    static TweenPack* create(std::span<BTween* const> tweens = {}, std::int32_t loop = 0);

    TweenContainer* Add(BTween* tween) override;
    // Adds and returns the pack, for chaining.
    TweenPack* i(BTween* tween) {
        Add(tween);
        return this;
    }
    // Removes `tween`; the last child takes its place. 1 when found.
    std::int32_t remove(BTween* tween);
    void onNext(ObjectFree* sender, FEvent* event) override;

    BTween* hide(std::int32_t on) override;
    void onStart(ObjectFree* sender, FEvent* event) override;
    void onStop(ObjectFree* sender, FEvent* event) override;
    void onEnd(ObjectFree* sender, FEvent* event) override;
    void poolClear() override;

    std::int32_t count() const { return _duration; }
    BTween* child(std::int32_t index) const { return _pack[index]; }

    std::vector<BTween*> _pack;
    // Raised with the pack as data each time a child ends.
    Event<TweenPack> nxt{"pack next"};

protected:
    void pushToPool() override;
};

using PoolOfTweenPack = Pool<TweenPack>;
