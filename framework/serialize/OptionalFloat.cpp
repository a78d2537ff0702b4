/*
 * Hands out pooled optional floats. newNone also zeroes the number, because a reused box may still
 * carry an old one that get() would return.
 */
#include "framework/serialize/OptionalFloat.h"

OptionalFloat* OptionalFloat::newSome(float value) {
    OptionalFloat* box = PoolOfOptionalFloat::instance().pop();
    box->set(value);
    return box;
}

OptionalFloat* OptionalFloat::newNone() {
    OptionalFloat* box = PoolOfOptionalFloat::instance().pop();
    box->_value = 0.0f;
    box->_some = 0;
    return box;
}

void OptionalFloat::teardown() {
    PoolOfOptionalFloat::instance().push(this);
}
