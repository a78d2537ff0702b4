#pragma once

#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"
#include "framework/serialize/TIntBox.h"

#include <cstdint>

// An int32 variable: decimal text, or one little-endian int32.
class IntSerializer : public BasicSerializer {
public:
    // Takes ownership of `default_value` (null: reset leaves the variable).
    static IntSerializer* create(std::int32_t* pointer, std::string name, TIntBox* default_value);

    std::int32_t read_bin(platform::Stream* stream) override;
    std::int32_t write_bin(platform::Stream* stream) override;
    void from_str(const std::string& text) override;
    std::string to_str() override;
    void reset() override;
    void teardown() override;

    std::int32_t* pData = nullptr;
    TIntBox* default_value = nullptr;
};

using PoolOfIntSerializer = Pool<IntSerializer>;
