/*
 * Resets the button's events and index for reuse, and attaches it under its node and layer.
 */
#include "widgets/buttons/Button.h"

void Button::_init() {
    Node::_init();
    click = nullptr;
    _index = -1;
    _mouse_over = nullptr;
    _mouse_out = nullptr;
}

void Button::initButton(Node* node, DisplayObjectContainer* layer) {
    Node::init(this, node, layer ? layer : node, 0);
    _index = -1;
}
