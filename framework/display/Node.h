#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"

#include <memory>

// A screen node of the display tree. This is the part the frame loop needs:
// the per-frame `update` (data: TDeltaTime) and `check` events, the
// `break_input` event, drawing and a position.
class Node : public ObjectFree {
public:
    Node();

    // Draws the node and its subtree; `parent` is the parent display object.
    virtual void onDraw(ObjectFree* parent, FEvent* event);
    void pos(float x, float y) { _x = x, _y = y; }

    std::unique_ptr<FEvent> update, check, break_input;
    float _x = 0, _y = 0;
};
