#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>

class Node;

// The display-object side of the property tweens: the fields a tween drives
// and the few operations it needs (hide, free, the update event of the
// object's screen node). Everything a tween does to its target goes through
// this header.
class TweenTarget : public ObjectFree {
public:
    // Leaves the parent, if any.
    virtual void remove();
    virtual void setRotation(float degrees) { _rotation = degrees; }
    // Frames of the image shown, 0 without one.
    virtual std::int32_t numFrames() const { return 0; }
    void free() override;

    float _x = 0, _y = 0;
    float _alpha = 1;
    float _scale_x = 1, _scale_y = 1;
    float _rotation = 0;
    std::int32_t _img_frame = 0;
    TweenTarget* parent = nullptr;
    // Raised when the object goes back to its pool.
    FEvent _free{"display object free"};
};

// A target with a show/hide life cycle, attached to a screen node.
class TweenTargetAtom : public TweenTarget {
public:
    FEvent hide{"atom hide"};
    Node* _node = nullptr;
};

using TweenAtom = TweenTargetAtom;

// The target as an atom, or nothing.
TweenAtom* targetAsAtom(TweenTarget* target);
// Hides the target: an atom hides itself, anything else leaves its parent.
void hideTarget(TweenTarget* target, TweenAtom* atom);
FEvent* targetFreeEvent(TweenTarget* target);
// The update event an easing tween uses when given none: the update of the
// atom's node, else the root node's.
FEvent* targetUpdateEvent(TweenAtom* atom);
std::int32_t targetLastFrame(TweenTarget* target);
// Returns the target to its pool.
void freeTarget(TweenTarget* target);
