/*
 * Creates a pooled recogniser that listens to the mouse-down of the node holding a text field's
 * display object. It raises mouse_down when the press falls inside the field's box. The box's top
 * is the anchor's y, and its left edge comes from the anchor x and the alignment.
 */
#include "framework/input/TMouseDownOnTextField.h"

#include "framework/display/Node.h"
#include "framework/input/AppMouse.h"
#include "framework/input/TextFieldBox.h"
#include "framework/shell/APP.h"

#include <stdexcept>

TMouseDownOnTextField* TMouseDownOnTextField::Create(TextFieldBox* field, FHandler* handler) {
    Node* node = Node::find(field->fieldObject());
    // The check comes before the pool pop, so a failed create takes no object from the pool.
    if (!node)
        throw std::runtime_error("TMouseDownOnTextField::Create - the field is not in a node");
    TMouseDownOnTextField* md = PoolOfTMouseDownOnTextField::instance().pop();
    md->_fld = field;
    md->_eh_mdn = Binding(node->mouse->dn->bind<&TMouseDownOnTextField::onMouseDn>(md));
    md->_handler = Binding(handler);
    if (handler) md->mouse_down.add(handler);
    return md;
}

std::int32_t TMouseDownOnTextField::onMouseDn(AppMouse* mouse, FEvent*) {
    if (!mouse) mouse = APP::mouse;
    if (!mouse || !_fld) return 0;
    const float width = _fld->fieldWidth(), height = _fld->fieldHeight();
    float left = _fld->fieldX();
    // For example, with anchor x 100 and width 40, a centred field (0) spans 80 to 120 and a
    // right-aligned one (2) spans 60 to 100.
    switch (_fld->fieldAlignment()) {
    case 0:
        left -= width * 0.5f;
        break;
    case 2:
        left -= width;
        break;
    default:
        break;
    }
    const float top = _fld->fieldY();
    if (mouse->x >= left && mouse->x <= left + width && mouse->y >= top && mouse->y <= top + height)
        mouse_down.raise(this);
    return 0;
}

void TMouseDownOnTextField::teardown() {
    _eh_mdn.reset();
    _handler.reset();
    mouse_down.clear();
    _fld = nullptr;
    PoolOfTMouseDownOnTextField::instance().push(this);
}
