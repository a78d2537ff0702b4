/*
 * Pooled enumerator over a PArray: create binds it at index 0, and NextObject returns the items in
 * order.
 */
#include "framework/pools/PArrayEnum.h"

#include "framework/pools/PArray.h"

PArrayEnum* PArrayEnum::create(const PArray* array) {
    PArrayEnum* enumerator = PoolOfPArrayEnum::instance().pop();
    enumerator->_arr = array;
    enumerator->_index = 0;
    return enumerator;
}

// A freed enumerator answers 0 without freeing itself again; otherwise the first 0 gives it back
// to its pool.
std::int32_t PArrayEnum::HasNext() {
    if (!_isExist) return 0;
    if (_arr && _index < _arr->_len) return 1;
    free();
    return 0;
}

ObjectFree* PArrayEnum::NextObject() {
    if (!_isExist || !_arr || _index >= _arr->_len) return nullptr;
    return _arr->_list[_index++];
}

void PArrayEnum::teardown() {
    _arr = nullptr;
    _index = 0;
    PoolOfPArrayEnum::instance().push(this);
}
