#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class DisplayObject;
class FHandler;
class Node;

// Hover detection alone, for any display object: raises `mouse_over` when
// the pointer comes over the target and `mouse_out` when it leaves it (or
// the window, or the target leaves the display). It never stops the node's
// check, so it takes no hover from buttons. Both events carry the plug.
class PN_MouseOO_ne : public ObjectFree {
public:
    // `over` and `out` (optional) are added to mouse_over / mouse_out; the
    // plug owns them from now on.
    static PN_MouseOO_ne* create(DisplayObject* target, Node* node, FHandler* over, FHandler* out,
                                 std::int32_t pixelPerfect = 1);

    std::int32_t onCheckMouseForOut(ObjectFree* sender, FEvent* event);
    std::int32_t state_mouseOut(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onCheckMouseForOver(ObjectFree* sender, FEvent* event);
    // Suspends / resumes checking (resuming picks the check that matches
    // `_isOver`).
    void hold();
    void unhold();
    std::int32_t onMouseLeave(ObjectFree* sender, FEvent* event);
    // Frees the handlers (the caller's too) and the events.
    void teardown() override;

    DisplayObject* _target = nullptr;
    Node* _node = nullptr;
    Event<PN_MouseOO_ne> mouse_over{"mouse over"};
    Event<PN_MouseOO_ne> mouse_out{"mouse out"};
    Binding _eh_check4over;
    Binding _eh_check4out;
    std::int32_t _isOver = 0;
    Binding _eh_over;
    Binding _eh_out;
    Binding _eh_mouse_leave;
    std::int32_t _pixelPerfect = 1;

private:
    std::int32_t hitTest() const;
};

using PoolOfPN_MouseOO_ne = Pool<PN_MouseOO_ne>;
