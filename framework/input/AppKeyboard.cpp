/*
 * Keeps the single keyboard: onSystemEvent writes each key message into the shared `_data` record
 * and `down_array`, then raises `dn`, `up` or `char_` with that record. The queries read
 * `down_array`, where codes outside 0..255 count as up.
 */
#include "framework/input/AppKeyboard.h"

#include "platform/Input.h"

AppKeyboard::AppKeyboard()
    : up(NodeKeyEvent::named("keyboard up")), dn(NodeKeyEvent::named("keyboard down")),
      char_(NodeKeyEvent::named("keyboard char")) {
    // Set once, so every handler can reach the keyboard from the record it receives.
    _data._sender = this;
}

AppKeyboard* AppKeyboard::Create() {
    static AppKeyboard* keyboard = new AppKeyboard(); // lives for the whole run
    return keyboard;
}

std::int32_t AppKeyboard::IsDown(std::int32_t c) const {
    return (c >= 0 && c < 256) ? down_array[c] : 0;
}

std::int32_t AppKeyboard::is_pressed_any(std::initializer_list<std::int32_t> codes) const {
    for (std::int32_t c : codes)
        if (IsDown(c)) return 1;
    return 0;
}

std::int32_t AppKeyboard::is_pressed_all(std::initializer_list<std::int32_t> codes) const {
    for (std::int32_t c : codes)
        if (!IsDown(c)) return 0;
    return 1;
}

void AppKeyboard::Reset() {
    down_array.fill(0);
}

void AppKeyboard::onSystemEvent(const platform::SystemEvent& event) {
    using platform::SystemEventType;
    auto inRange = [](std::int32_t c) { return c >= 0 && c < 256; };
    switch (event.type) {
    case SystemEventType::KeyDown:
        _data.charCode = 0;
        _data.keyCode = code = event.key;
        // Codes outside 0..255 are still raised but are not recorded as held.
        if (inRange(event.key)) down_array[event.key] = 1;
        dn->raise(&_data);
        break;
    case SystemEventType::KeyRepeat:
        // A repeat raises `dn` again and leaves `down_array` as it is.
        _data.charCode = 0;
        _data.keyCode = code = event.key;
        dn->raise(&_data);
        break;
    case SystemEventType::KeyUp:
        _data.charCode = 0;
        _data.keyCode = code = event.key;
        if (inRange(event.key)) down_array[event.key] = 0;
        up->raise(&_data);
        break;
    case SystemEventType::Char:
        // Cleared first so a skipped Escape or Backspace leaves no stale character in the record.
        _data.charCode = 0;
        // Escape and Backspace are keys, never typed characters.
        if (event.character == 27 || event.character == 8) break;
        _data.charCode = event.character;
        char_->raise(&_data);
        break;
    case SystemEventType::Suspend:
    case SystemEventType::Resume:
        // Clears the held-key table without raising `up` for any key.
        Reset();
        break;
    default:
        break;
    }
}
