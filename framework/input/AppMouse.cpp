/*
 * Runs the single mouse: Create resets its position and buttons and sets the area on every call,
 * and _update, once per frame, samples the pointer and three buttons and raises `move`, `dn` and
 * `up` with the mouse.
 */
#include "framework/input/AppMouse.h"

#include "platform/Input.h"

AppMouse::AppMouse()
    : move(NodeMouseEvent::named("mouse move")), dn(NodeMouseEvent::named("mouse down")),
      up(NodeMouseEvent::named("mouse up")) {}

AppMouse* AppMouse::Create(float width, float height) {
    static AppMouse* mouse = new AppMouse(); // lives for the whole run
    mouse->x = mouse->prevX = platform::pointerX();
    mouse->y = mouse->prevY = platform::pointerY();
    mouse->isDown.fill(0);
    mouse->isEnabled = 1;
    mouse->setArea(width, height);
    return mouse;
}

void AppMouse::_update() {
    if (_is_inside) {
        prevX = x, prevY = y;
        x = platform::pointerX();
        y = platform::pointerY();
    }
    if (isEnabled && (x != prevX || y != prevY)) move->raise(this);
    bool pressed = false, released = false;
    for (int i = 0; i < 3; ++i) {
        // Button i of the table is read as platform button i + 1.
        std::int32_t now = platform::buttonDown(i + 1) ? 1 : 0;
        if (isDown[i] && !now) released = true;
        if (!isDown[i] && now) {
            pressed = true;
            // `dn_x` and `dn_y` keep where the latest press of any button happened.
            dn_x = x, dn_y = y;
        }
        isDown[i] = now;
    }
    wheel = platform::takeWheel();
    // A button let go outside the window must not stay down.
    if (released && (x < 0 || x > WIDTH || y < 0 || y > HEIGHT)) {
        // Clears all three buttons, not only the one released.
        isDown.fill(0);
        platform::flushMouse();
    }
    if (isEnabled) {
        if (pressed) dn->raise(this);
        if (released) up->raise(this);
    }
}
