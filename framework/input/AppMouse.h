#pragma once

#include "framework/events/Event.h"
#include "framework/events/FTransmitter.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <memory>

class AppMouse;

// A mouse event: the application's mouse raises it with itself, and every
// node's mouse bundle relays it (a transmitter over its parent's, the root's
// over the application's), so a handler on any of them takes an AppMouse*.
using NodeMouseEvent = Event<AppMouse, FTransmitter>;

// The process-wide mouse: reads the pointer and buttons once per frame and
// raises `move`, `dn` and `up` with itself as data.
class AppMouse : public ObjectFree {
public:
    static AppMouse* Create(float width, float height);

    // The back-buffer size: a button let go outside it counts as released
    // outside the window.
    void setArea(float width, float height) { WIDTH = width, HEIGHT = height; }
    // Once per frame, after the frame was presented.
    void _update();
    void Lock() { isEnabled = 0; }
    void Unlock() { isEnabled = 1; }
    std::int32_t IsCollide(ObjectFree*) const { return 0; }

    float x = 0, y = 0, prevX = 0, prevY = 0;
    std::int32_t _is_inside = 0;
    std::array<std::int32_t, 3> isDown{};
    std::int32_t isEnabled = 1;
    float dn_x = 0, dn_y = 0;
    // Data: the mouse itself.
    std::unique_ptr<NodeMouseEvent> move, dn, up;
    float WIDTH = 0, HEIGHT = 0;
    // Wheel steps read in the last update.
    std::int32_t wheel = 0;

private:
    AppMouse();
};
