/*
 * Pooled int32 boxes: Create pops a box and stores the value, and teardown pushes it back without
 * resetting the value.
 */
#include "framework/serialize/TIntBox.h"

TIntBox* TIntBox::Create(std::int32_t value) {
    TIntBox* box = PoolOfTIntBox::instance().pop();
    box->_value = value;
    return box;
}

std::string TIntBox::tostring() const {
    // Prints the box's _isExist flag, then its value.
    return "[TIntBox|" + std::to_string(_isExist) + ":" + std::to_string(_value) + "]";
}

void TIntBox::teardown() {
    PoolOfTIntBox::instance().push(this);
}
