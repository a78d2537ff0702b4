#include "framework/display/Node.h"

Node::Node()
    : update(FEvent::create("node update")), check(FEvent::create("node check")),
      break_input(FEvent::create("node break input")) {}

void Node::onDraw(ObjectFree*, FEvent*) {}
