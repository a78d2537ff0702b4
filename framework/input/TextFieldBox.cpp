/*
 * Default anchor and event for a text field: its display object's absolute position (0 when there
 * is none) and its node's mouse-down (null outside a node).
 */
#include "framework/input/TextFieldBox.h"

#include "framework/display/Node.h"

float TextFieldBox::fieldX() {
    DisplayObject* obj = fieldObject();
    return obj ? obj->_abs._x : 0.0f;
}

float TextFieldBox::fieldY() {
    DisplayObject* obj = fieldObject();
    return obj ? obj->_abs._y : 0.0f;
}

NodeMouseEvent* TextFieldBox::fieldMouseDown() {
    Node* node = Node::find(fieldObject());
    return node ? node->mouse->dn.get() : nullptr;
}
