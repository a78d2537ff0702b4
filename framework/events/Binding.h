#pragma once

#include "framework/events/FHandler.h"

#include <cstdint>
#include <utility>
#include <vector>

// Owns one bound handler: frees it when the binding goes out of scope, is
// reset or is given another handler. Handlers are pooled and reused, and some
// free themselves (auto-free handlers when held, one-shots once they ran), so
// the binding remembers the handler's generation and frees it only while it
// is still the one it bound: a handler that went back to its pool and now
// serves someone else is left alone.
//
//     Binding _on_click;
//     _on_click = button->click.bindScoped<&Dialog::onClick>(this);
//
// A pointer and a 32-bit generation; move-only.
class Binding {
public:
    Binding() = default;
    // Takes over `handler` (nothing is fine).
    explicit Binding(FHandler* handler)
        : _handler(handler), _generation(handler ? handler->_generation : 0) {}
    Binding(Binding&& other) noexcept
        : _handler(std::exchange(other._handler, nullptr)), _generation(other._generation) {}
    Binding& operator=(Binding&& other) noexcept {
        if (this != &other) {
            FHandler* handler = std::exchange(other._handler, nullptr);
            const std::uint32_t generation = other._generation;
            // Forgotten before freeing: code the free runs may look at this binding.
            reset();
            _handler = handler;
            _generation = generation;
        }
        return *this;
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding() { reset(); }

    // Frees the handler when it is still ours, and forgets it.
    void reset() {
        if (FHandler* handler = get()) {
            _handler = nullptr;
            handler->free();
        }
        _handler = nullptr;
    }
    // Gives the handler up without freeing it.
    FHandler* release() {
        FHandler* handler = get();
        _handler = nullptr;
        return handler;
    }

    // The handler while it is still the one bound, else nothing.
    FHandler* get() const {
        return _handler && _handler->_isExist && _handler->_generation == _generation ? _handler
                                                                                      : nullptr;
    }
    FHandler* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    FHandler* _handler = nullptr;
    std::uint32_t _generation = 0;
};

// The bindings of an object that binds many handlers; clear() (or going out
// of scope) frees them in the order they were kept.
class Bindings {
public:
    Bindings() = default;
    Bindings(Bindings&&) noexcept = default;
    Bindings& operator=(Bindings&& other) noexcept {
        clear();
        _list = std::move(other._list);
        return *this;
    }
    ~Bindings() { clear(); }

    FHandler* keep(FHandler* handler) {
        _list.emplace_back(handler);
        return handler;
    }
    void keep(Binding binding) { _list.push_back(std::move(binding)); }
    Bindings& operator+=(Binding binding) {
        keep(std::move(binding));
        return *this;
    }

    void clear() {
        // Taken out first: a freed handler may run code that keeps new ones.
        std::vector<Binding> going = std::move(_list);
        _list.clear();
        for (Binding& binding : going)
            binding.reset();
    }
    std::size_t size() const { return _list.size(); }
    bool empty() const { return _list.empty(); }

private:
    std::vector<Binding> _list;
};

static_assert(sizeof(Binding) <= sizeof(void*) + sizeof(std::uint64_t),
              "a binding is a pointer and a 32-bit generation");
