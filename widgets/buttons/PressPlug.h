#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pooled.h"
#include "widgets/buttons/UIRec.h"

#include <cstdint>

class DisplayObjectContainer;
class FHandler;
class Button;
class PArray;

// What push buttons, tabs and switches have in common: hovering through the
// node's per-frame check, pressing and releasing through the application's
// mouse, and the feedback events. The plugs on top choose the images and
// decide what a release over them means.
//
// Exclusive hover: the check handler is bound first on the node's check and
// stops the check (up to the root) while the pointer is over the widget, so
// the top-most widget under the pointer takes the hover; a widget taking the
// hover raises ui_over, on which every hovered widget drops its own.
//
// Only the left mouse button presses.
class PressPlug : public ObjectFree {
public:
    // Takes the images off the display, frees the records, the events and
    // every handler, and goes back to the pool.
    void teardown() override;
    std::int32_t onFree(ObjectFree* sender, FEvent* event);

    std::int32_t onMouseUpX(ObjectFree* sender, FEvent* event);
    std::int32_t onMouseDnX(ObjectFree* sender, FEvent* event);
    std::int32_t onCheckMouseX(ObjectFree* sender, FEvent* event);
    std::int32_t onCheckMouse(ObjectFree* sender, FEvent* event);
    std::int32_t setStateOut(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onBreak(ObjectFree* sender, FEvent* event);
    std::int32_t onMouseLeave(ObjectFree* sender, FEvent* event);

    // Whether the pointer is over the widget (never while it is outside the
    // window or the widget is not on display).
    virtual std::int32_t hitTest() = 0;

    Button* _btn_node = nullptr;
    Pooled<UIRec> uiClick;
    Pooled<UIRec> uiOver;
    // Data: hoverData(), the plug or what a subclass names.
    Event<ObjectFree> mouse_over{"mouse over"};
    Event<ObjectFree> mouse_out{"mouse out"};
    // Data: the button.
    Event<Button> click{"click"};
    std::int32_t _isMouseOver = 0;
    std::int32_t _isPressed = 0;
    Binding _eh_checkMouse;
    Binding _ex_checkMouse;
    Binding _ex_mdown;
    Binding _ex_mup;
    Binding _eh_ui_over;
    Binding _eh_break_input;
    Binding _eh_mouse_leave;
    std::int32_t _pixelPerfect = 1;
    std::int32_t _clicked = 0;
    // On the layer's `_free`, when the plug goes with its layer.
    Binding _eh_free;

protected:
    // Makes the records and the handlers for `node`; with `free_with` the
    // plug is freed when that container is.
    void wirePlug(Button* node, std::int32_t pixelPerfect, DisplayObjectContainer* free_with);
    // The undoing of wirePlug (the images are the subclass's).
    virtual void clearPlug();
    virtual void pushToPool() = 0;

    // Shows the image that matches the flags / takes every image off.
    virtual void showState() = 0;
    virtual void hideStates() = 0;
    // A release over the widget: by default a click (ui_click, then click
    // with the node). The plug may be freed by the listeners.
    virtual void releasedOver();
    // The data of ui_out, and of mouse_over / mouse_out.
    virtual ObjectFree* outData() { return nullptr; }
    virtual ObjectFree* hoverData() { return this; }

    // ui_out, then mouse_out.
    std::int32_t raiseOut();
    // ui_over, then mouse_over; false when the plug was freed meanwhile.
    bool raiseOver();
    // Every handler but the node's check.
    void holdExternal();
    // Holds every handler of the plug (a locked tab ignores the pointer).
    void holdAll();
    // Whether the pointer is inside the window.
    static bool pointerInside();
};
