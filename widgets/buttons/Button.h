#pragma once

#include "framework/display/Node.h"

#include <cstdint>

// Base of every clickable control: a screen node whose state plug turns the
// pointer into `click`, `_mouse_over` and `_mouse_out`. Those three are the
// plug's own events (the widget points at them once its plug is made).
// `_index` is free for the caller (a tab's number, a slot...), -1 until set.
class Button : public Node {
public:
    void _init() override;

    // Whether the pointer is over the widget, as its plug last saw it.
    virtual std::int32_t isMouseOver() { return 0; }
    // What the widget looks like without its labels: hints are placed by
    // its box. The button itself unless a widget keeps its state pictures
    // in a child.
    virtual DisplayObject* picture() { return this; }

    Event<Button>* click = nullptr;
    std::int32_t _index = -1;
    Event<ObjectFree>* _mouse_over = nullptr;
    Event<ObjectFree>* _mouse_out = nullptr;

protected:
    // Wires the node under `node`, shown in `layer` (missing: the node).
    void initButton(Node* node, DisplayObjectContainer* layer);
};
