#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

// A pooled float that may hold no value.
class OptionalFloat : public ObjectFree {
public:
    static OptionalFloat* newSome(float value);
    static OptionalFloat* newNone();

    void set(float value) {
        _value = value;
        _some = 1;
    }
    void reset() { _some = 0; }
    bool is(float value) const { return _some != 0 && _value == value; }
    bool some() const { return _some != 0; }
    bool none() const { return _some == 0; }
    // The stored number, whether or not the box holds a value.
    float get() const { return _value; }
    void teardown() override;

    std::int32_t _some = 0;
    float _value = 0.0f;
};

using PoolOfOptionalFloat = Pool<OptionalFloat>;
