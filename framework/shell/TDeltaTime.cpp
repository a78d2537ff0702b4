/*
 * Measures elapsed milliseconds with platform::millis: update stores the interval and starts the
 * next one, and delta reads it without storing.
 */
#include "framework/shell/TDeltaTime.h"

#include "platform/System.h"

TDeltaTime::TDeltaTime() : _start(platform::millis()) {}

TDeltaTime& TDeltaTime::update() {
    std::int32_t now = platform::millis();
    // Unsigned subtraction keeps the difference right across a clock wrap.
    dt_ms = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                      static_cast<std::uint32_t>(_start));
    _start = now;
    return *this;
}

std::int32_t TDeltaTime::delta() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(platform::millis()) -
                                     static_cast<std::uint32_t>(_start));
}
