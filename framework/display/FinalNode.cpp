/*
 * Builds a node's update, check, mouse, keyboard and break-input channels from its parent node's
 * channels and names some of them for diagnostics. unlock opens each channel again. Showing first
 * raises `break_input` of `_node`, when it is set, with this node.
 */
#include "framework/display/FinalNode.h"

#include "framework/events/FReceiver.h"

#include <stdexcept>

void FinalNode::initFinal(FinalNode* node, Node* parent_node, DisplayObjectContainer* layer,
                          std::int32_t show_now) {
    Node::init(node, parent_node, layer, show_now);
}

void FinalNode::teardown() {
    throw std::runtime_error("No implementation yet");
}

void FinalNode::_makeEvents(Node* parent) {
    // Each channel is created from the matching channel of `parent`, which is used without a null
    // check.
    update = UpdateEvent::create(parent->update.get(), 0, 0, true);
    update->setName("final node update");
    check = FReceiver::create(parent->check.get(), 0);
    check->setName("final node check");
    mouse = FinalMouse::ByMouse(parent->mouse.get());
    keys = FinalKeyboard::byKeyboard(parent->keys.get());
    break_input = FTransmitter::create(parent->break_input.get(), 0);
    break_input->setName("final node break input");
}

std::int32_t FinalNode::onShow(ObjectFree* sender, FEvent* event) {
    // Raised before the base show, so handlers on that break_input run first.
    if (_node) _node->break_input->raise(this);
    return Node::onShow(sender, event);
}

std::int32_t FinalNode::unlock(ObjectFree*, FEvent*) {
    update->unlockFirst();
    check->unlockFirst();
    mouse->UnlockFirst();
    keys->UnlockFirst();
    break_input->unlock();
    return 0;
}
