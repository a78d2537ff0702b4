#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/PArrayEnum.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <span>
#include <vector>

// The growable object array used throughout the game. A strong array
// (`_free_objects` 1) owns its items: clearing or freeing it frees them. A
// weak array only forgets them. Removal is unordered: the last item moves into
// the hole. Storage grows one slot at a time and never shrinks, so a reused
// array does not allocate.
class PArray : public ObjectFree {
public:
    static PArray* create(std::int32_t strong);
    static PArray* Weak() { return create(0); }
    static PArray* Strong() { return create(1); }
    // Frees every array in `arrays`; returns how many there were.
    static std::int32_t FreeA(std::span<PArray* const> arrays);

    PArray* addT(ObjectFree* object);
    void add(ObjectFree* object);
    void AddNotNull(ObjectFree* object);
    void Insert(ObjectFree* object, std::int32_t index);
    PArray* Append(const PArray* other);
    std::int32_t AppendUnique(const PArray* other);
    std::int32_t length() const { return _len; }
    ObjectFree* Item(std::int32_t index) const;
    template <class T> T* ItemAs(std::int32_t index) const { return static_cast<T*>(Item(index)); }
    void SetItem(std::int32_t index, ObjectFree* object);
    PArray* put(std::int32_t index, ObjectFree* object);
    ObjectFree* Last() const { return _len > 0 ? _list[_len - 1] : nullptr; }
    std::int32_t IndexOf(const ObjectFree* object, std::int32_t start = 0) const;
    std::int32_t IndexOfSeq(const PArray* sequence) const;
    PArray* Clear(std::int32_t free_items);
    template <class Fn> void Apply(Fn&& fn) const {
        for (std::int32_t i = 0; i < _len; ++i)
            fn(_list[i]);
    }
    void SetLength(std::int32_t n);
    PArray* Resize(std::int32_t n);
    std::vector<ObjectFree*> ToArray(std::int32_t n = -1) const;
    PArray* Copy(std::int32_t n = -1) const;
    std::int32_t AddUnique(ObjectFree* object);
    ObjectFree* QRemoveItemAt(ObjectFree* object, std::int32_t& index);
    ObjectFree* QRemove(std::int32_t index);
    std::int32_t QRemoveObj(ObjectFree* object);
    std::int32_t NullAllOf(const ObjectFree* object);
    ObjectFree* PopAt(std::int32_t index);
    ObjectFree* PopRandom();
    ObjectFree* Pop();
    PArrayEnum* ObjectEnumerator();
    void teardown() override;

    // Capacity of the storage (items in use are the first length() slots).
    std::int32_t capacity() const { return static_cast<std::int32_t>(_list.size()); }
    // Range access to the items in use.
    ObjectFree* const* begin() const { return _list.data(); }
    ObjectFree* const* end() const { return _list.data() + _len; }

    std::int32_t _free_objects = 1;
    std::int32_t _len = 0;
    std::vector<ObjectFree*> _list;

private:
    void growForOneMore();
    void checkIndex(std::int32_t index, const char* where) const;
};

using PoolOfPArray = Pool<PArray>;
