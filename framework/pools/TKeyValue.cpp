/*
 * Pooled key-value pair that may own its value.
 */
#include "framework/pools/TKeyValue.h"

#include <utility>

TKeyValue* TKeyValue::Create(std::string key, ObjectFree* value) {
    TKeyValue* pair = PoolOfTKeyValue::instance().pop();
    pair->key = std::move(key);
    pair->value = value;
    // Reset here because a reused pair may have been made weak.
    pair->free_value = 1;
    return pair;
}

void TKeyValue::teardown() {
    key.clear();
    ObjectFree* held = std::exchange(value, nullptr);
    if (free_value && held) held->free();
    PoolOfTKeyValue::instance().push(this);
}
