/*
 * Pooled float boxes: Create pops a box and sets its value, and teardown pushes it back without
 * clearing it.
 */
#include "framework/serialize/TFloatBox.h"

TFloatBox* TFloatBox::Create(float value) {
    TFloatBox* box = PoolOfTFloatBox::instance().pop();
    box->_value = value;
    return box;
}

void TFloatBox::teardown() {
    PoolOfTFloatBox::instance().push(this);
}
