#pragma once

#include "framework/events/FEvent.h"
#include "framework/events/HandlerFn.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// An event that says what it carries: raise() takes a Payload* (nothing for
// void), and a handler whose data parameter could not receive one does not
// compile when it is bound, queued or pushed. Code that only holds an FEvent*
// (chaining, freeWith, transmitters) sees the plain event underneath.
// `Base` is the kind of event underneath: FEvent, or FTransmitter for the
// members of a node's input bundles, which relay what their source carries.
template <class Payload, class Base = FEvent> class Event : public Base {
public:
    using payload_type = Payload;
    using Base::Base;

    template <class... Args> static std::unique_ptr<Event> create(Args&&... args) {
        return std::make_unique<Event>(std::forward<Args>(args)...);
    }
    // A new event with a name: for kinds of event whose constructors take
    // none (a transmitter made without a source).
    static std::unique_ptr<Event> named(std::string event_name) {
        auto event = std::make_unique<Event>();
        event->setName(std::move(event_name));
        return event;
    }

    void raise(Payload* data = nullptr) requires(!std::is_void_v<Payload>) {
        this->FEvent::raise(data);
    }
    void raise() requires std::is_void_v<Payload> { this->FEvent::raise(); }

    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bind(HandlerObject<F>* obj, std::int32_t add = 1) {
        return this->FEvent::bind(handlerObject(obj), handlerFn<F>(), add);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bindFn(std::int32_t add = 1) {
        return this->FEvent::bindFn(handlerFn<F>(), add);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bindFirst(HandlerObject<F>* obj,
                                                       std::int32_t add = 1) {
        return this->FEvent::bindFirst(handlerObject(obj), handlerFn<F>(), add);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* bindAT(std::int32_t index, HandlerObject<F>* obj) {
        return this->FEvent::bindAT(index, handlerObject(obj), handlerFn<F>());
    }
    // A handler for an event of this type, made now and attached later (a
    // tool re-pointed to another button's events, a tween's end, a child's
    // draw): checked against the payload here, as bind() checks it.
    template <auto F>
    requires HandlerOf<F, Payload>
    static FHandler* handler(HandlerObject<F>* obj) {
        return FHandler::create(handlerObject(obj), handlerFn<F>());
    }
    // Points `handler`, made for an event of this type, at F on `obj`.
    template <auto F>
    requires HandlerOf<F, Payload>
    static void repoint(FHandler* handler, HandlerObject<F>* obj) {
        handler->setMtd(handlerObject(obj), handlerFn<F>());
    }
    // Binding-returning forms of the above: the handler is checked against
    // the payload and goes back to its pool with the Binding.
    template <auto F>
    requires HandlerOf<F, Payload> Binding bindScoped(HandlerObject<F>* obj) {
        return Binding(bind<F>(obj));
    }
    template <auto F>
    requires HandlerOf<F, Payload> Binding bindFirstScoped(HandlerObject<F>* obj) {
        return Binding(bindFirst<F>(obj));
    }
    template <auto F>
    requires HandlerOf<F, Payload> Binding bindFnScoped() { return Binding(bindFn<F>()); }
    // A queued or pushed handler gets the data it was queued with, else the
    // payload of the raise that runs it.
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* queue_(HandlerObject<F>* obj, std::nullptr_t = nullptr,
                                                    std::int32_t auto_free = 1) {
        return this->FEvent::queue_(handlerObject(obj), handlerFn<F>(), nullptr, auto_free);
    }
    template <auto F, class Data>
    requires HandlerOf<F, Data> FHandler* queue_(HandlerObject<F>* obj, Data* data,
                                                 std::int32_t auto_free = 1) {
        return this->FEvent::queue_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler*
    queueUnique_(HandlerObject<F>* obj, std::nullptr_t = nullptr, std::int32_t auto_free = 1) {
        return this->FEvent::queueUnique_(handlerObject(obj), handlerFn<F>(), nullptr, auto_free);
    }
    template <auto F, class Data>
    requires HandlerOf<F, Data> FHandler* queueUnique_(HandlerObject<F>* obj, Data* data,
                                                       std::int32_t auto_free = 1) {
        return this->FEvent::queueUnique_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }
    template <auto F>
    requires HandlerOf<F, Payload> FHandler* push_(HandlerObject<F>* obj, std::nullptr_t = nullptr,
                                                   std::int32_t auto_free = 1) {
        return this->FEvent::push_(handlerObject(obj), handlerFn<F>(), nullptr, auto_free);
    }
    template <auto F, class Data>
    requires HandlerOf<F, Data> FHandler* push_(HandlerObject<F>* obj, Data* data,
                                                std::int32_t auto_free = 1) {
        return this->FEvent::push_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }
};
