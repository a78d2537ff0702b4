/*
 * Hands out pooled optional int32s. newNone zeroes the number too, because a box popped from the
 * pool may keep an old one that get() still shows.
 */
#include "framework/serialize/OptionalInt.h"

OptionalInt* OptionalInt::newSome(std::int32_t value) {
    OptionalInt* box = PoolOfOptionalInt::instance().pop();
    box->Set(value);
    return box;
}

OptionalInt* OptionalInt::newNone() {
    OptionalInt* box = PoolOfOptionalInt::instance().pop();
    box->_value = 0;
    box->_some = 0;
    return box;
}

void OptionalInt::teardown() {
    PoolOfOptionalInt::instance().push(this);
}
