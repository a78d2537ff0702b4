#pragma once

#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"

#include <string>
#include <vector>

// A string array bound as an object: loading writes into its existing
// entries and never changes its length. Text: the masked entries joined
// with ", ". Binary: an int32 entry count, then per entry an int32 byte
// count and the bytes.
class StringArraySerializer : public BasicSerializer {
public:
    static StringArraySerializer* create(std::vector<std::string>* array, std::string name,
                                         std::vector<std::string> default_value);

    std::int32_t read_bin(platform::Stream* stream) override;
    std::int32_t write_bin(platform::Stream* stream) override;
    void from_str(const std::string& text) override;
    std::string to_str() override;
    // An empty default leaves the array as it is.
    void reset() override;
    void teardown() override;

    std::vector<std::string>* pData = nullptr;
    std::vector<std::string> default_value;
};

using PoolOfStringArraySerializer = Pool<StringArraySerializer>;
