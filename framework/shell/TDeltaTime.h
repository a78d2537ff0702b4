#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>

// Milliseconds between frames: the payload of every per-frame event.
class TDeltaTime : public ObjectFree {
public:
    TDeltaTime();

    // dt_ms := now - _start; _start := now.
    TDeltaTime& update();
    // now - _start, without storing.
    std::int32_t delta() const;

    std::int32_t dt_ms = 0;
    std::int32_t _start = 0;
};
