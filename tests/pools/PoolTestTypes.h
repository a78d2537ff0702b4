#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

// A pooled item for tests that only records how often it was given back.
class Token : public ObjectFree {
public:
    static Token* create() {
        Token* token = Pool<Token>::instance().pop();
        token->times_freed = 0;
        return token;
    }
    void teardown() override {
        ++times_freed;
        Pool<Token>::instance().push(this);
    }
    std::int32_t times_freed = 0;
};
