#include "framework/tweens/TweenTarget.h"

#include "framework/display/Node.h"
#include "framework/tweens/BTween.h"

void TweenTarget::remove() {
    parent = nullptr;
}

void TweenTarget::free() {
    if (!_isExist) return;
    _isExist = 0;
    _free.raise(this);
    _free.clear();
    remove();
}

TweenAtom* targetAsAtom(TweenTarget* target) {
    return dynamic_cast<TweenAtom*>(target);
}

void hideTarget(TweenTarget* target, TweenAtom* atom) {
    if (atom) {
        atom->hide.raise(atom);
        return;
    }
    if (target && target->parent) target->remove();
}

FEvent* targetFreeEvent(TweenTarget* target) {
    return target ? &target->_free : nullptr;
}

FEvent* targetUpdateEvent(TweenAtom* atom) {
    if (atom && atom->_node && atom->_node->update) return atom->_node->update.get();
    return defaultUpdateEvent();
}

std::int32_t targetLastFrame(TweenTarget* target) {
    const std::int32_t frames = target ? target->numFrames() : 0;
    return frames > 0 ? frames - 1 : 0;
}

void freeTarget(TweenTarget* target) {
    if (target) target->free();
}
