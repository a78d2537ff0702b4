#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class PArray;

// Walks a PArray from the first item. It frees itself back to its pool as
// soon as HasNext() first answers 0, so a loop that runs to the end needs no
// cleanup; after that it must not be used again.
class PArrayEnum : public ObjectFree {
public:
    static PArrayEnum* create(const PArray* array);

    std::int32_t HasNext();
    ObjectFree* NextObject();
    void teardown() override;

    const PArray* _arr = nullptr;
    std::int32_t _index = 0;
};

using PoolOfPArrayEnum = Pool<PArrayEnum>;
