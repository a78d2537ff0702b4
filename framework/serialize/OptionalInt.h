#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

// A pooled int32 that may hold no value (the colour of an empty cell).
class OptionalInt : public ObjectFree {
public:
    static OptionalInt* newSome(std::int32_t value);
    static OptionalInt* newNone();

    void Set(std::int32_t value) {
        _value = value;
        _some = 1;
    }
    void Reset() { _some = 0; }
    bool Is(std::int32_t value) const { return _some != 0 && _value == value; }
    bool some() const { return _some != 0; }
    bool none() const { return _some == 0; }
    // The stored number, whether or not the box holds a value.
    std::int32_t get() const { return _value; }
    void teardown() override;

    std::int32_t _some = 0;
    std::int32_t _value = 0;
};

using PoolOfOptionalInt = Pool<OptionalInt>;
