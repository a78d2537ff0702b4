#pragma once

#include <cstdint>

// Common base of every object that can be given back with free(). Pooled
// objects carry the `_isExist` flag: 1 while in use, 0 while in their pool.
class ObjectFree {
public:
    virtual ~ObjectFree() = default;

    // Gives the object back. Types that can be freed override this; calling
    // the base version is a programming error.
    virtual void free();
    // The same as free(); some types are written with the capital name.
    void Free() { free(); }
    // True while the object is in use, false once it is back in its pool.
    bool inUse() const { return _isExist != 0; }

    std::int32_t _isExist = 0;
};

// Frees the object held in a variable (when there is one) and clears it.
template <class T> void freeAndNull(T*& object) {
    if (object) {
        T* held = object;
        object = nullptr;
        held->free();
    }
}
