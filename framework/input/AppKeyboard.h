#pragma once

#include "framework/events/Event.h"
#include "framework/events/FTransmitter.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace platform {
struct SystemEvent;
}

class AppKeyboard;

// The one record passed with every key event (handlers copy what they keep).
class KeyboardEvent : public ObjectFree {
public:
    std::int32_t keyCode = 0;
    std::int32_t charCode = 0;
    AppKeyboard* _sender = nullptr;
};

// A key event: the application's keyboard raises it with its one record, and
// every node's key bundle relays it, so a handler on any of them takes a
// KeyboardEvent*.
using NodeKeyEvent = Event<KeyboardEvent, FTransmitter>;

// The process-wide keyboard: turns the system's key messages into the `dn`,
// `up` and `char` events and keeps the table of keys held down.
class AppKeyboard : public ObjectFree {
public:
    // The single keyboard (made on the first call).
    static AppKeyboard* Create();

    // The hook on the system's event stream, called for every event while
    // the frame loop drains the queue.
    void onSystemEvent(const platform::SystemEvent& event);

    std::int32_t IsDown(std::int32_t code) const;
    std::int32_t is_pressed(std::int32_t code) const { return IsDown(code); }
    std::int32_t is_pressed_any(std::initializer_list<std::int32_t> codes) const;
    std::int32_t is_pressed_all(std::initializer_list<std::int32_t> codes) const;
    void Lock() { _isLock = 1; }
    void Unlock() { _isLock = 0; }
    // All keys up.
    void Reset();

    std::unique_ptr<NodeKeyEvent> up, dn, char_;
    std::int32_t code = 0;
    std::array<std::int32_t, 256> down_array{};
    std::int32_t _isLock = 0;
    KeyboardEvent _data;

private:
    AppKeyboard();
};
