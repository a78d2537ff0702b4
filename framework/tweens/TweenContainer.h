#pragma once

#include "framework/events/Binding.h"
#include "framework/tweens/BTween.h"

#include <cstdint>
#include <vector>

// Base of the tween groups. `_duration` holds the number of children. A
// group listens to each child's `ends` through a handler of its own (one per
// child slot, kept across reuse), and children it holds are recycled by the
// group, never by themselves.
class TweenContainer : public BTween {
public:
    virtual TweenContainer* Add(BTween* tween) = 0;

    // Called when a child ends (the event is the child's `ends`).
    virtual void onNext(ObjectFree* sender, FEvent* event) = 0;

protected:
    // Appends `tween` to `children` (growing it by exactly one slot when
    // full) and links it to onNext.
    void appendChild(std::vector<BTween*>& children, BTween* tween);
    // Unlinks the child at `index` from onNext.
    void unlinkChild(std::int32_t index);
    // Unlinks every child, returns the ones still in use to their pools and
    // empties `children`.
    void releaseChildren(std::vector<BTween*>& children);
    // The running part of a group's start: lock start, open stop and ends,
    // own end handler first, break handler active.
    void enterRunning();
    void raiseEnd(ObjectFree* sender, FEvent* event);
    void initNew() override;

    // Handlers on the children's `ends`, by child slot.
    std::vector<FHandler*> _links;
    // Raises the group's own `ends`; pushed behind the last child's end
    // handlers.
    Binding _eh_raise_end;
};
