#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

// The free list every pooled type uses. One process-wide instance per type
// (Pool<T>::instance()); each named pool is an alias, for example
//     using PoolOfTCell = Pool<TCell>;
// pop() reuses a stored object or constructs a new one, sets `_isExist` to 1
// and runs the type's `_init()` when it has one. push() stores it again and
// bumps its `_generation` (see ObjectFree and Pooled<T>). The
// pool owns every object it ever made, so objects are never destroyed while
// the program runs; destructors of pooled types therefore must not touch
// other objects.
//
// The instance itself is never destroyed, not even at exit: statics of other
// modules (events, singletons) may still hand objects back to a pool while the
// program shuts down, whatever order their destructors run in.
template <class T> class Pool {
public:
    static Pool& instance() {
        alignas(Pool) static unsigned char storage[sizeof(Pool)];
        static Pool* pool = ::new (static_cast<void*>(storage)) Pool;
        return *pool;
    }

    T* pop() {
        T* object;
        if (_count > 0) {
            --_count;
            object = _list[_count];
            _list[_count] = nullptr;
        } else {
            object = make();
        }
        object->_isExist = 1;
        if constexpr (requires(T & t) { t._init(); }) object->_init();
        return object;
    }

    void push(T* object) {
        object->_isExist = 0;
        // Whoever still holds the object from before now sees it is not theirs.
        ++object->_generation;
        if (static_cast<std::size_t>(_count) == _list.size()) _list.resize(_count + 1);
        _list[_count++] = object;
    }

    void cache(std::int32_t n) {
        if (n <= _count) return;
        _list.resize(std::max<std::size_t>(_list.size(), n));
        for (std::int32_t i = _count; i < n; ++i) {
            T* object = make();
            object->_isExist = 0;
            _list[i] = object;
        }
        _count = n;
    }

    std::int32_t count() const { return _count; }
    // Every object this pool has constructed, in use or stored.
    std::size_t created() const { return _owned.size(); }

private:
    Pool() = default;

    T* make() {
        _owned.push_back(std::make_unique<T>());
        return _owned.back().get();
    }

    std::vector<T*> _list;
    std::int32_t _count = 0;
    std::vector<std::unique_ptr<T>> _owned;
};
