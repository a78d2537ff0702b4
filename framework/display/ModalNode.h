#pragma once

#include "framework/display/FinalNode.h"

// A final node for dialogs that open above every screen: while it is shown
// it takes the check, the mouse and the keys from its siblings like any final
// node, but the parent's per-frame update goes on to them. Under the root
// that keeps the hint balloons and the widget factory's tweens (which run on
// the root's update) alive, so the dialog's own hints appear.
class ModalNode : public FinalNode {
protected:
    void _makeEvents(Node* parent) override;
};
