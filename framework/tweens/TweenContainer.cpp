/*
 * Keeps a group's children and their end links in step: appendChild puts each child in slot
 * `_duration` and hangs that slot's reusable onNext handler on the child's `ends`, releaseChildren
 * removes every link before recycling the children, and enterRunning resets the ended count `_dt`
 * when a group starts.
 */
#include "framework/tweens/TweenContainer.h"

void TweenContainer::initNew() {
    BTween::initNew();
    _eh_raise_end = Binding(FHandler::create<&TweenContainer::raiseEnd>(this));
}

void TweenContainer::raiseEnd(ObjectFree*, FEvent*) {
    ends.raise(this);
}

void TweenContainer::appendChild(std::vector<BTween*>& children, BTween* tween) {
    const auto count = static_cast<std::size_t>(_duration);
    // Growth is one slot at a time, so for an empty group `_duration` 0 gives the first child slot
    // 0 and both vectors a size of 1.
    if (count == children.size()) children.resize(count + 1);
    if (count == _links.size()) _links.resize(count + 1, nullptr);
    children[count] = tween;
    FHandler*& link = _links[count];
    if (!link) link = FHandler::create<&TweenContainer::onNext>(this);
    link->_only_hold();
    link->_event = &tween->ends;
    tween->ends.add(link);
    tween->isPooled = 0;
    ++_duration;
}

void TweenContainer::unlinkChild(std::int32_t index) {
    _links[index]->remove();
}

void TweenContainer::releaseChildren(std::vector<BTween*>& children) {
    const std::int32_t count = _duration;
    // Links come off all children before any child is freed.
    for (std::int32_t i = 0; i < count; ++i)
        unlinkChild(i);
    for (std::int32_t i = 0; i < count; ++i) {
        BTween* child = children[i];
        children[i] = nullptr;
        if (child && child->_isExist) child->poolFree();
    }
    _duration = 0;
    _dt = 0;
}

void TweenContainer::enterRunning() {
    start.lock();
    stop.unlock();
    if (_eh_break && _eh_break->_event) _eh_break->unhold();
    ends.unlock();
    _eh_end->beFirst();
    _dt = 0;
}
