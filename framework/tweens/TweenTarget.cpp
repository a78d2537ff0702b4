/*
 * Helpers a tween uses on its target display object; each accepts a null target or atom.
 */
#include "framework/tweens/TweenTarget.h"

#include "framework/display/Atom.h"
#include "framework/display/DisplayObject.h"
#include "framework/display/Node.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BTween.h"

Atom* targetAsAtom(DisplayObject* target) {
    return dynamic_cast<Atom*>(target);
}

void hideTarget(DisplayObject* target, Atom* atom) {
    // An atom hides through its own event; any other object is removed only when it has a parent.
    if (atom) {
        atom->hide.raise(atom);
        return;
    }
    if (target && target->parent) target->remove();
}

UpdateEvent* targetUpdateEvent(Atom* atom) {
    // Falls back to the default event whenever the atom, its node or the node's update is missing.
    if (atom && atom->_node && atom->_node->update) return atom->_node->update.get();
    return defaultUpdateEvent();
}

std::int32_t targetLastFrame(const DisplayObject* target) {
    const std::int32_t frames = target ? target->numFrames() : 0;
    // Example: 8 frames give 7, while 0 frames or no target give 0.
    return frames > 0 ? frames - 1 : 0;
}
