#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class Node;
class ShowHideTween;

// A sprite with a show / hide life cycle. Showing attaches it to its layer
// (or keeps the parent it has) and starts the show tween; hiding starts the
// hide tween and detaches it when that ends (at once without one). Adding an
// atom to a container shows it; removing it hides it.
//
// Events: `show` (unlocked while hidden), `hide` (unlocked while shown),
// `showEnd` (raised as `show` starts), `hideEnd` (raised when hiding is over).
class Atom : public TSprite {
public:
    Atom();

    // A pooled atom, initialised with Init.
    static Atom* create(DisplayObjectContainer* layer, Node* node, std::int32_t show_now);
    // Wires the life cycle; a missing layer becomes `node`.
    static void Init(Atom* atom, DisplayObjectContainer* layer, Node* node, std::int32_t show_now);

    void teardown() override;
    void _init() override;
    // Hides first (unless the atom is hidden or finishing its hide), then
    // leaves the parent.
    void remove() override;
    // Shows (unless the atom is shown or being shown), then composes the
    // transform.
    void _attached_() override;
    void _pool_clear() override;

    virtual std::int32_t onShow(ObjectFree* sender, FEvent* event);
    virtual std::int32_t onHide(ObjectFree* sender, FEvent* event);
    virtual std::int32_t onHideEnd(ObjectFree* sender, FEvent* event);
    Atom* setPos(float x, float y);
    // The atom keeps the tween for every show (frees the one it had).
    void setShowTween(ShowHideTween* tween);
    // As setShowTween; hiding then ends (and the atom leaves its parent)
    // when the tween ends.
    void setHideTween(ShowHideTween* tween);

    DisplayObjectContainer* _layer = nullptr;
    Node* _node = nullptr;
    Event<Atom> show{"show"};
    Event<Atom> showEnd{"show end"};
    Event<Atom> hide{"hide"};
    Event<Atom> hideEnd{"hide end"};
    Binding _eh_show;
    Binding _eh_hide;
    Binding _eh_hide_end;
    Binding _eh_show_to_showend;
    Binding _eh_hide_to_hideend;
    ShowHideTween* _tween_show = nullptr;
    ShowHideTween* _tween_hide = nullptr;

protected:
    // The parts of the show step: attach to the layer, then the events and
    // tweens. A node unlocks its input and updates in between.
    void _attachToLayer();
    void _showTweens();
    void _hideTweens();
    // Runs the show / hide step when the atom is not already in that state.
    bool _needsShowStep();
    bool _needsHideStep();
};

using PoolOfAtom = Pool<Atom>;
