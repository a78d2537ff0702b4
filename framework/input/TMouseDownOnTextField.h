#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class AppMouse;
class TextFieldBox;

// Raises `mouse_down` (data: itself) for a mouse press inside a text field's
// box, edges included. It listens to the mouse-down event of the field's
// node; the handler given to it is freed with it.
class TMouseDownOnTextField : public ObjectFree {
public:
    static TMouseDownOnTextField* Create(TextFieldBox* field, FHandler* handler);

    // Data: the mouse (the application's mouse when none is passed).
    std::int32_t onMouseDn(AppMouse* mouse, FEvent* event);
    void teardown() override;

    TextFieldBox* _fld = nullptr;
    Binding _handler;
    Event<TMouseDownOnTextField> mouse_down{"text field mouse down"};
    Binding _eh_mdn;
};

using PoolOfTMouseDownOnTextField = Pool<TMouseDownOnTextField>;
