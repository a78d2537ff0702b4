#pragma once

#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"
#include "framework/serialize/TFloatBox.h"

// A float variable: "%#.9g" text, or one little-endian float32.
class FloatSerializer : public BasicSerializer {
public:
    // Takes ownership of `default_value` (null: reset leaves the variable).
    static FloatSerializer* create(float* pointer, std::string name, TFloatBox* default_value);

    std::int32_t read_bin(platform::Stream* stream) override;
    std::int32_t write_bin(platform::Stream* stream) override;
    void from_str(const std::string& text) override;
    std::string to_str() override;
    void reset() override;
    void teardown() override;

    float* pData = nullptr;
    TFloatBox* default_value = nullptr;
};

using PoolOfFloatSerializer = Pool<FloatSerializer>;
