#pragma once

#include "framework/events/FEvent.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>

class Atom;
class DisplayObject;

// What a tween does to the display object it animates, beyond writing its
// fields: find out whether it is an atom, hide it, free it, pick its update
// event and its last image frame.

// The target as an atom, or nothing.
Atom* targetAsAtom(DisplayObject* target);
// Hides the target: an atom raises its `hide`, anything else leaves its
// parent.
void hideTarget(DisplayObject* target, Atom* atom);
// The update event an easing tween uses when given none: the update of the
// atom's node, else the root node's.
UpdateEvent* targetUpdateEvent(Atom* atom);
// The last frame of the target's image (0 without an image).
std::int32_t targetLastFrame(const DisplayObject* target);
