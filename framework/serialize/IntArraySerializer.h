#pragma once

#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"

#include <cstdint>
#include <vector>

// An int32 array bound as an object: loading writes into its existing
// entries and never changes its length. Text: decimals joined with ", ".
// Binary: an int32 entry count, then one int32 per entry.
class IntArraySerializer : public BasicSerializer {
public:
    static IntArraySerializer* create(std::vector<std::int32_t>* array, std::string name,
                                      std::vector<std::int32_t> default_value);

    std::int32_t read_bin(platform::Stream* stream) override;
    std::int32_t write_bin(platform::Stream* stream) override;
    // Stops at the first piece that is not an integer; the entries before it
    // keep their new values. Missing and empty pieces leave their entries.
    void from_str(const std::string& text) override;
    std::string to_str() override;
    // An empty default leaves the array as it is.
    void reset() override;
    void teardown() override;

    std::vector<std::int32_t>* pData = nullptr;
    std::vector<std::int32_t> default_value;
};

using PoolOfIntArraySerializer = Pool<IntArraySerializer>;
