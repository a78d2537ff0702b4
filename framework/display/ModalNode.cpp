#include "framework/display/ModalNode.h"

#include "framework/events/FTransmitter.h"

// Replaces whatever update FinalNode::_makeEvents made with a transmitter over the parent's
// update.
void ModalNode::_makeEvents(Node* parent) {
    FinalNode::_makeEvents(parent);
    update = UpdateEvent::create(parent->update.get(), 0);
    update->setName("modal node update");
}
