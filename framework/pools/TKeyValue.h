#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// A pooled (key, value) pair. A strong pair (`free_value` 1, the default)
// frees its value with itself; a weak one only forgets it.
class TKeyValue : public ObjectFree {
public:
    static TKeyValue* Create(std::string key, ObjectFree* value);

    TKeyValue* Strong() {
        free_value = 1;
        return this;
    }
    TKeyValue* Weak() {
        free_value = 0;
        return this;
    }
    void teardown() override;

    std::string key;
    ObjectFree* value = nullptr;
    std::int32_t free_value = 1;
};

using PoolOfTKeyValue = Pool<TKeyValue>;
