#pragma once

#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"

#include <string>

// A string variable: masked text, or an int32 byte count and the bytes.
class StringSerializer : public BasicSerializer {
public:
    static StringSerializer* create(std::string* pointer, std::string name,
                                    std::string default_value);
    static StringSerializer* byPtr(std::string* pointer, std::string name,
                                   std::string default_value) {
        return create(pointer, std::move(name), std::move(default_value));
    }

    std::int32_t read_bin(platform::Stream* stream) override;
    std::int32_t write_bin(platform::Stream* stream) override;
    void from_str(const std::string& text) override;
    std::string to_str() override;
    // An empty default leaves the variable as it is.
    void reset() override;
    void teardown() override;

    std::string* pData = nullptr;
    std::string default_value;
};

using PoolOfStringSerializer = Pool<StringSerializer>;
