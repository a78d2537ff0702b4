/*
 * Pooled, growable array of ObjectFree pointers whose first _len slots of _list are in use.
 * Removal moves the last item into the hole. An owning array frees the items that put replaces and
 * that Clear drops, and teardown clears it that way before handing it back to PoolOfPArray.
 */
#include "framework/pools/PArray.h"

#include "framework/pools/PArrayEnum.h"
#include "platform/System.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// The pooled array may come back with any earlier setting, so ownership is set here from strong:
// nonzero means owning.
PArray* PArray::create(std::int32_t strong) {
    PArray* array = PoolOfPArray::instance().pop();
    array->_free_objects = strong != 0 ? 1 : 0;
    return array;
}

// Null entries are skipped but still counted: {a, nullptr, b} frees two arrays and returns 3.
std::int32_t PArray::FreeA(std::span<PArray* const> arrays) {
    for (PArray* array : arrays)
        if (array) array->free();
    return static_cast<std::int32_t>(arrays.size());
}

// Valid indexes run from 0 to _len - 1, whatever storage lies past them.
void PArray::checkIndex(std::int32_t index, const char* where) const {
    if (index < 0 || index >= _len)
        throw std::runtime_error(std::string("Index out of bounds in PArray::") + where);
}

void PArray::growForOneMore() {
    if (static_cast<std::size_t>(_len) == _list.size()) _list.resize(_len + 1);
}

PArray* PArray::addT(ObjectFree* object) {
    add(object);
    return this;
}

void PArray::add(ObjectFree* object) {
    growForOneMore();
    _list[_len++] = object;
}

void PArray::AddNotNull(ObjectFree* object) {
    if (object) add(object);
}

// index may equal _len. add(nullptr) makes room, then the items from index on shift one slot
// right: x at 1 into [a,b,c] gives [a,x,b,c].
void PArray::Insert(ObjectFree* object, std::int32_t index) {
    if (index < 0 || index > _len)
        throw std::runtime_error("Index out of bounds in PArray::Insert");
    add(nullptr);
    std::move_backward(_list.begin() + index, _list.begin() + _len - 1, _list.begin() + _len);
    _list[index] = object;
}

PArray* PArray::Append(const PArray* other) {
    if (!other || other->_len == 0) return this;
    const std::int32_t added = other->_len;
    if (_list.size() < static_cast<std::size_t>(_len + added)) _list.resize(_len + added);
    std::copy_n(other->_list.begin(), added, _list.begin() + _len);
    _len += added;
    return this;
}

// Each item is checked against the array as it grows, so an item listed twice in other is added
// once.
std::int32_t PArray::AppendUnique(const PArray* other) {
    if (!other) return 0;
    std::int32_t added = 0;
    const std::int32_t count = other->_len;
    for (std::int32_t i = 0; i < count; ++i)
        added += AddUnique(other->_list[i]);
    return added;
}

ObjectFree* PArray::Item(std::int32_t index) const {
    checkIndex(index, "Item");
    return _list[index];
}

void PArray::SetItem(std::int32_t index, ObjectFree* object) {
    checkIndex(index, "SetItem");
    _list[index] = object;
}

// Past the end, put extends the length to index + 1 instead of throwing; inside it, an owning
// array frees the item it replaces.
PArray* PArray::put(std::int32_t index, ObjectFree* object) {
    if (index < 0) throw std::runtime_error("Index out of bounds in PArray::put");
    if (index >= _len) {
        SetLength(index + 1);
    } else if (_free_objects) {
        ObjectFree* replaced = _list[index];
        // Putting the same object again must not free it.
        if (replaced && replaced != object) {
            _list[index] = nullptr;
            replaced->free();
        }
    }
    _list[index] = object;
    return this;
}

std::int32_t PArray::IndexOf(const ObjectFree* object, std::int32_t start) const {
    for (std::int32_t i = std::max(start, 0); i < _len; ++i)
        if (_list[i] == object) return i;
    return -1;
}

// Gives the first position where the whole sequence matches in order: [a,b,c,b,c] with [b,c] gives
// 1.
std::int32_t PArray::IndexOfSeq(const PArray* sequence) const {
    if (!sequence || sequence->_len == 0 || _len == 0) return -1;
    const std::int32_t n = sequence->_len;
    for (std::int32_t i = 0; i + n <= _len; ++i)
        if (std::equal(sequence->_list.begin(), sequence->_list.begin() + n, _list.begin() + i))
            return i;
    return -1;
}

PArray* PArray::Clear(std::int32_t free_items) {
    // The whole storage, not only the items in use: SetLength may have hidden
    // owned items past the length.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        ObjectFree* item = _list[i];
        _list[i] = nullptr;
        if (free_items && item) item->free();
    }
    _len = 0;
    return this;
}

// Negative n becomes 0. Shrinking only moves the length, so items past n stay in storage and
// reappear when the length grows again.
void PArray::SetLength(std::int32_t n) {
    n = std::max(n, 0);
    if (_list.size() < static_cast<std::size_t>(n)) _list.resize(n);
    _len = n;
}

// Sets the storage size to n, never below the length; n of 0 or less changes nothing.
PArray* PArray::Resize(std::int32_t n) {
    if (n > 0) _list.resize(std::max(n, _len));
    return this;
}

std::vector<ObjectFree*> PArray::ToArray(std::int32_t n) const {
    if (n < 0 || n > _len) n = _len;
    return std::vector<ObjectFree*>(_list.begin(), _list.begin() + n);
}

// n is clamped as in ToArray; the copy holds the same pointers in a new pooled array.
PArray* PArray::Copy(std::int32_t n) const {
    if (n < 0 || n > _len) n = _len;
    PArray* copy = create(_free_objects);
    if (copy->_list.size() < static_cast<std::size_t>(n)) copy->_list.resize(n);
    std::copy_n(_list.begin(), n, copy->_list.begin());
    copy->_len = n;
    return copy;
}

std::int32_t PArray::AddUnique(ObjectFree* object) {
    if (IndexOf(object, 0) >= 0) return 0;
    add(object);
    return 1;
}

// index is a hint: when it does not hold object, the first match is searched for and its position,
// or -1, is written back.
ObjectFree* PArray::QRemoveItemAt(ObjectFree* object, std::int32_t& index) {
    if (index < 0 || index >= _len || _list[index] != object) {
        index = IndexOf(object, 0);
        if (index < 0) return nullptr;
    }
    return QRemove(index);
}

// Order is not kept: [a,b,c,d] with index 1 becomes [a,d,c] and returns b without freeing it.
ObjectFree* PArray::QRemove(std::int32_t index) {
    checkIndex(index, "QRemove");
    ObjectFree* removed = _list[index];
    --_len;
    _list[index] = _list[_len];
    _list[_len] = nullptr;
    return removed;
}

// Removes only the first occurrence; returns its old index or -1.
std::int32_t PArray::QRemoveObj(ObjectFree* object) {
    const std::int32_t index = IndexOf(object, 0);
    if (index >= 0) QRemove(index);
    return index;
}

std::int32_t PArray::NullAllOf(const ObjectFree* object) {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < _len; ++i)
        if (_list[i] == object) {
            _list[i] = nullptr;
            ++count;
        }
    return count;
}

ObjectFree* PArray::PopAt(std::int32_t index) {
    if (index < 0 || index >= _len) return nullptr;
    return QRemove(index);
}

ObjectFree* PArray::PopRandom() {
    if (_len == 0) return nullptr;
    if (_len == 1) return Pop();
    // The process-wide generator, so that a seeded run draws the same items.
    return PopAt(platform::randomInt(0, _len - 1));
}

ObjectFree* PArray::Pop() {
    if (_len == 0) return nullptr;
    --_len;
    ObjectFree* last = _list[_len];
    // The slot is blanked so a later Clear(1) cannot free an item that now
    // belongs to the caller.
    _list[_len] = nullptr;
    return last;
}

PArrayEnum* PArray::ObjectEnumerator() {
    return PArrayEnum::create(this);
}

// Ownership is reset to 1 only after Clear has used it.
void PArray::teardown() {
    Clear(_free_objects);
    _free_objects = 1;
    PoolOfPArray::instance().push(this);
}
