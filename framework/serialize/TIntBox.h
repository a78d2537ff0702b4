#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// A pooled int32, passed as an event payload (a level number, a slot index)
// and shared as a cell value that is compared by identity.
class TIntBox : public ObjectFree {
public:
    static TIntBox* Create(std::int32_t value = 0);

    // A new box holding the same value.
    TIntBox* Duplicate() const { return Create(_value); }
    std::int32_t Unbox() const { return _value; }
    // "[TIntBox|<in use>:<value>]", for diagnostics.
    std::string tostring() const;
    void teardown() override;

    std::int32_t _value = 0;
};

using PoolOfTIntBox = Pool<TIntBox>;
