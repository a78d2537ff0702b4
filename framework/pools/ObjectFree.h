#pragma once

#include <cstdint>

// Common base of every object that can be given back with free(). Pooled
// objects carry the `_isExist` flag: 1 while in use, 0 while in their pool,
// and `_generation`, which their pool bumps each time the object comes back.
// An owner that remembers the generation it got the object with can tell
// whether the object is still its own or was freed (and maybe handed to
// someone else) meanwhile. It sits in the padding after `_isExist`, so it
// costs no object any room.
class ObjectFree {
public:
    virtual ~ObjectFree() = default;

    // Gives the object back: runs its teardown() while it is in use and does
    // nothing once it is not, so freeing an object twice (from an event and
    // by its container, say) tears it down once. An object that no pool hands
    // out is marked in use where it is made.
    void free() {
        if (_isExist) teardown();
    }
    // The same as free(); some types are written with the capital name.
    void Free() { free(); }
    // True while the object is in use, false once it is back in its pool.
    bool inUse() const { return _isExist != 0; }

protected:
    // Releases what the object holds and hands it back to its pool (or marks
    // it no longer in use); free() runs it only for an object in use. Types
    // that can be freed override this; the base version is a programming
    // error.
    virtual void teardown();

public:
    std::int32_t _isExist = 0;
    std::uint32_t _generation = 0;
};

// Frees the object held in a variable (when there is one) and clears it.
template <class T> void freeAndNull(T*& object) {
    if (object) {
        T* held = object;
        object = nullptr;
        held->free();
    }
}
