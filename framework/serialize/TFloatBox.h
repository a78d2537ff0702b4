#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

// A pooled float, the payload of the volume events (0..1).
class TFloatBox : public ObjectFree {
public:
    static TFloatBox* Create(float value = 0.0f);

    float Unbox() const { return _value; }
    void teardown() override;

    float _value = 0.0f;
};

using PoolOfTFloatBox = Pool<TFloatBox>;
