#pragma once

#include "framework/events/FEvent.h"
#include "framework/events/HandlerFn.h"

#include <cstddef>
#include <type_traits>

namespace handler_binding {

// The position of a handler's data parameter, or -1 when it takes none.
template <auto F> constexpr int dataParameter() {
    constexpr std::size_t arity = arityOf<F>;
    if constexpr (SignatureOf<F>::member)
        return arity == 0 ? -1 : 0;
    else
        return arity == 0 ? -1 : (arity == 3 ? 1 : 0);
}

// Whether a handler can take what an event of `Payload` carries: no data
// parameter, or a pointer that a Payload* converts to.
template <class Payload, auto F> constexpr bool takesPayload() {
    constexpr int at = dataParameter<F>();
    if constexpr (at < 0) {
        return true;
    } else if constexpr (std::is_void_v<Payload>) {
        return false;
    } else {
        return std::is_convertible_v<Payload*, ArgOf<F, static_cast<std::size_t>(at)>>;
    }
}

} // namespace handler_binding

// A handler F fits an event of `Payload`.
template <auto F, class Payload>
concept HandlerOf = handler_binding::takesPayload<Payload, F>();

// An event that says what it carries: raise() takes a Payload* (nothing for
// void), and a handler whose data parameter could not receive one does not
// compile when it is bound. Everything else is a plain FEvent.
template <class Payload> class Event : public FEvent {
public:
    using FEvent::FEvent;

    void raise(Payload* data = nullptr) requires(!std::is_void_v<Payload>) { FEvent::raise(data); }
    void raise() requires std::is_void_v<Payload> { FEvent::raise(); }

    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bind(HandlerObject<F>* obj, std::int32_t add = 1) {
        return FEvent::bind<F>(obj, add);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bindFirst(HandlerObject<F>* obj,
                                                       std::int32_t add = 1) {
        return FEvent::bindFirst<F>(obj, add);
    }
};
