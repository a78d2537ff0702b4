#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

class FEvent;

// Every handler is called as fn(bound object, data, event) and returns an
// int32 that raisers ignore. `data` is what the raiser passed; `event` is the
// event being raised.
using HandlerFn = std::int32_t (*)(void* obj, ObjectFree* data, FEvent* event);

// Turns a member function or a plain function, given as a template argument,
// into a HandlerFn. Each function gets its own trampoline, so two handlers
// bound to the same function (for any objects) compare equal by their
// function pointer alone.
//
// Accepted shapes (R is void, an integer type or anything else, which counts
// as 0; D* is ObjectFree* or a pointer to a type derived from it and receives
// the raiser's data cast to it):
//   member of C:  R (C::*)(D*, FEvent*),  R (C::*)(D*),  R (C::*)()
//   plain:        HandlerFn itself,  R (*)(O*, D*, FEvent*) with O the bound
//                 object's type,  R (*)(D*, FEvent*),  R (*)(D*),  R (*)()
namespace handler_binding {

template <class F> struct Signature;

template <class R, class C, class... A> struct Signature<R (C::*)(A...)> {
    static constexpr bool member = true;
    using Object = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};

template <class R, class... A> struct Signature<R (*)(A...)> {
    static constexpr bool member = false;
    using Result = R;
    using Args = std::tuple<A...>;
    // A three-argument plain function takes the bound object first.
    using Object = std::conditional_t<
        sizeof...(A) == 3,
        std::remove_pointer_t<std::tuple_element_t<0, std::tuple<A..., void, void, void>>>, void>;
};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};

template <auto F> using SignatureOf = Signature<decltype(F)>;
template <auto F, std::size_t I>
using ArgOf = std::tuple_element_t<I, typename SignatureOf<F>::Args>;
template <auto F> constexpr std::size_t arityOf = std::tuple_size_v<typename SignatureOf<F>::Args>;

// The raiser's data as the handler's parameter type. Behind Event<P>::bind
// (and its queue_ / push_ / handler) the conversion is checked at compile
// time by HandlerOf: the handler's parameter is a base of P. Plain binds
// (FEvent::bind on a generic event, FHandler::create without a typed event,
// setMtd) take only a GenericHandler, whose parameter is ObjectFree* itself,
// so no cast is left to trust.
template <class P> P castData(ObjectFree* data) {
    static_assert(std::is_pointer_v<P> &&
                      std::is_base_of_v<ObjectFree, std::remove_cv_t<std::remove_pointer_t<P>>>,
                  "a handler's data parameter must point to ObjectFree or a type derived from it");
    return static_cast<P>(data);
}

template <class P> void checkEventParameter() {
    static_assert(std::is_same_v<P, FEvent*>, "a handler's event parameter must be FEvent*");
}

template <class R, class Call> std::int32_t callForResult(Call&& call) {
    if constexpr (std::is_integral_v<R> || std::is_enum_v<R>) {
        return static_cast<std::int32_t>(call());
    } else {
        call();
        return 0;
    }
}

template <auto F> std::int32_t trampoline(void* obj, ObjectFree* data, FEvent* event) {
    using S = SignatureOf<F>;
    constexpr std::size_t arity = arityOf<F>;
    auto call = [&]() -> typename S::Result {
        if constexpr (S::member) {
            auto* self = static_cast<typename S::Object*>(obj);
            if constexpr (arity == 0) {
                return (self->*F)();
            } else if constexpr (arity == 1) {
                return (self->*F)(castData<ArgOf<F, 0>>(data));
            } else {
                static_assert(arity == 2, "a handler method takes (data, event), (data) or ()");
                checkEventParameter<ArgOf<F, 1>>();
                return (self->*F)(castData<ArgOf<F, 0>>(data), event);
            }
        } else {
            if constexpr (arity == 0) {
                return F();
            } else if constexpr (arity == 1) {
                return F(castData<ArgOf<F, 0>>(data));
            } else if constexpr (arity == 2) {
                checkEventParameter<ArgOf<F, 1>>();
                return F(castData<ArgOf<F, 0>>(data), event);
            } else {
                static_assert(arity == 3, "a handler function takes at most (object, data, event)");
                checkEventParameter<ArgOf<F, 2>>();
                return F(static_cast<ArgOf<F, 0>>(obj), castData<ArgOf<F, 1>>(data), event);
            }
        }
    };
    return callForResult<typename S::Result>(call);
}

// The position of a handler's data parameter, or -1 when it takes none.
template <auto F> constexpr int dataParameter() {
    constexpr std::size_t arity = arityOf<F>;
    if constexpr (SignatureOf<F>::member)
        return arity == 0 ? -1 : 0;
    else
        return arity == 0 ? -1 : (arity == 3 ? 1 : 0);
}

// Whether a handler can take what an event of `Payload` carries: no data
// parameter, or a pointer that a Payload* converts to. An event that carries
// nothing also takes the generic (sender, event) operations, whose
// ObjectFree* sender then receives nothing (FEvent::lock, FHandler::hold ...).
template <class Payload, auto F> constexpr bool takesPayload() {
    constexpr int at = dataParameter<F>();
    if constexpr (at < 0) {
        return true;
    } else if constexpr (std::is_void_v<Payload>) {
        return std::is_same_v<ArgOf<F, static_cast<std::size_t>(at)>, ObjectFree*>;
    } else {
        return std::is_convertible_v<Payload*, ArgOf<F, static_cast<std::size_t>(at)>>;
    }
}

} // namespace handler_binding

// A handler F fits an event of `Payload`.
template <auto F, class Payload>
concept HandlerOf = handler_binding::takesPayload<Payload, F>();

// A handler that fits any event: it takes no data, or takes it as the plain
// ObjectFree* it is. Handlers made or bound without a typed event (plain
// events, handlers made first and bound later) must be of this kind; one
// that wants a particular payload is bound through the Event<P> that
// carries it, where the payload is checked.
template <auto F>
concept GenericHandler = handler_binding::takesPayload<void, F>();

// The type of object a function is bound to: the class of a member function,
// the first parameter's type of a three-argument plain function, else void.
template <auto F> using HandlerObject = typename handler_binding::SignatureOf<F>::Object;

// The HandlerFn that calls F. A function that already has the HandlerFn shape
// is used as it is.
template <auto F> constexpr HandlerFn handlerFn() {
    if constexpr (std::is_same_v<decltype(F), HandlerFn>) {
        return F;
    } else {
        return &handler_binding::trampoline<F>;
    }
}

// Erases a bound object's type for storage in a handler.
template <class T> void* handlerObject(T* obj) {
    return const_cast<void*>(static_cast<const void*>(obj));
}
