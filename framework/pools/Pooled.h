#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <type_traits>
#include <utility>

// Owns one pooled object (`X::create()`): gives it back with its free() when
// the handle goes out of scope, is reset or is given another object. Pooled
// objects are reused, and some are freed by someone else first (a container
// frees its attached children), so the handle remembers the object's
// generation and frees it only while it is still the one it was given.
//
//     Pooled<TSprite> _frame;
//     _frame.reset(TSprite::create());
//     _frame->addChild(...);
//
// A pointer and a 32-bit generation; move-only. T derives from ObjectFree.
template <class T> class Pooled {
public:
    Pooled() = default;
    explicit Pooled(T* object) { adopt(object); }
    Pooled(Pooled&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _generation(other._generation) {}
    Pooled& operator=(Pooled&& other) noexcept {
        if (this != &other) {
            T* object = std::exchange(other._object, nullptr);
            const std::uint32_t generation = other._generation;
            reset();
            _object = object;
            _generation = generation;
        }
        return *this;
    }
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;
    ~Pooled() { reset(); }

    // Frees the object held when it is still ours, then holds `object`.
    // Given the object it already holds, it keeps it.
    void reset(T* object = nullptr) {
        T* held = get();
        if (held && held == object) return;
        if (held) {
            // Forgotten before freeing: the free may look at this handle.
            _object = nullptr;
            held->free();
        }
        adopt(object);
    }
    // Gives the object up without freeing it.
    T* release() {
        T* object = get();
        _object = nullptr;
        return object;
    }

    // The object while it is still the one given, else nothing.
    T* get() const {
        return _object && base(_object)->_isExist && base(_object)->_generation == _generation
                   ? _object
                   : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static const ObjectFree* base(const T* object) {
        static_assert(std::is_base_of_v<ObjectFree, T>, "Pooled holds objects made by a pool");
        return object;
    }
    void adopt(T* object) {
        _object = object;
        _generation = object ? base(object)->_generation : 0;
    }

    T* _object = nullptr;
    std::uint32_t _generation = 0;
};
