#pragma once

#include "framework/events/FHandler.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <utility>
#include <vector>

// Owns one bound handler: frees it when the binding goes out of scope, is
// reset or is given another handler. Handlers are pooled and reused, and some
// free themselves (auto-free handlers when held, one-shots once they ran), so
// the binding remembers the handler's generation and frees it only while it
// is still the one it bound: a handler that went back to its pool and now
// serves someone else is left alone. That is what a Pooled handle does for
// any pooled object.
//
//     Binding _on_click;
//     _on_click = button->click.bindScoped<&Dialog::onClick>(this);
//
// A pointer and a 32-bit generation; move-only.
using Binding = Pooled<FHandler>;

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
