#pragma once

#include "framework/events/HandlerFn.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <memory>
#include <vector>

class FEvent;
class FHandler;
template <class Payload, class Base> class Event;
class PArray;

// One slot of an event's waiting lists: a handler and the data it was queued
// with (nothing means "the data of the raise").
struct HandlerSlot {
    FHandler* handler = nullptr;
    ObjectFree* data = nullptr;
};

// What an unset handler calls: it stops with a runtime error.
std::int32_t noHandlerFunction(void* obj, ObjectFree* data, FEvent* event);

// A binding of a function to an object on an event. Handlers come from
// PoolOfFHandler and go back with free(). A handler is in one place at a
// time: linked in its event's list, waiting in one of the event's queues, or
// held (detached, but it remembers its event so it can be re-attached).
//
// Binding a member function is one line:
//     FHandler* h = FHandler::create<&Board::onCorrect>(this, &game.correct);
// Every method with the (sender, event) shape can itself be bound as a
// handler, e.g. `ev.bind<&FHandler::hold>(other_handler)`.
class FHandler : public ObjectFree {
public:
    FHandler() = default;
    ~FHandler() override;
    FHandler(const FHandler&) = delete;
    FHandler& operator=(const FHandler&) = delete;

    // --- creation (not yet in any list)
    static FHandler* create(void* obj, HandlerFn fn, FEvent* event = nullptr,
                            std::int32_t flag = 0);
    // A handler made without a typed event fits any event (GenericHandler);
    // one for a particular payload is made for the Event<P> that carries it.
    template <auto F>
    requires GenericHandler<F>
    static FHandler* create(HandlerObject<F>* obj, FEvent* event = nullptr) {
        return create(handlerObject(obj), handlerFn<F>(), event);
    }
    template <auto F, class Payload, class Base>
    requires HandlerOf<F, Payload>
    static FHandler* create(HandlerObject<F>* obj, Event<Payload, Base>* event) {
        return create(handlerObject(obj), handlerFn<F>(), event);
    }
    static FHandler* byFunc(HandlerFn fn, FEvent* event = nullptr);
    template <auto F>
    requires GenericHandler<F>
    static FHandler* byFunc(FEvent* event = nullptr) {
        return create(nullptr, handlerFn<F>(), event);
    }
    // A new handler with the same object, function, event, data and
    // `_auto_free` as `handler`. The copy reads the data but does not own it.
    static FHandler* byHandler(const FHandler* handler);
    // Hold / unhold every handler in `array`.
    static void holdA(const PArray* array);
    static void unholdA(const PArray* array);

    // Gives the handler back to its pool (only once): raises `_free`, leaves
    // its list or queue and frees its data.
    void teardown() override;

    FHandler* setMtd(void* obj, HandlerFn fn);
    template <auto F>
    requires GenericHandler<F> FHandler* setMtd(HandlerObject<F>* obj) {
        return setMtd(handlerObject(obj), handlerFn<F>());
    }
    // Sets the user data, which the handler owns: it is freed with it.
    FHandler* data(ObjectFree* obj);
    FHandler* data_if_none(ObjectFree* obj);

    void insertPrev(FHandler* handler);
    void insertNext(FHandler* handler);

    // Detaches the handler (frees it when `_auto_free` is set).
    void hold(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Detaches the handler from its list or queue, nothing more.
    void _only_hold();
    // Holds it and forgets its event.
    void remove(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Re-attaches in front of the running handler of the event, so it does
    // not run in the current raise.
    void unholdBeforeIter(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Re-attaches at the end of the list (deferred while the event raises).
    void unhold(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Re-attaches at the front of the list at once.
    void unholdFirst(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Re-attaches at the end of the list at once, when not linked.
    void resume();
    void beFirst();
    // Puts `handler` in this one's place and holds this one.
    void replace(FHandler* handler);
    std::int32_t pfn(ObjectFree* data, FEvent* event) { return _pfn(_obj, data, event); }

    FHandler* pooled(std::int32_t auto_free) {
        _auto_free = auto_free;
        return this;
    }
    FHandler* auto_() { return pooled(1); }
    FHandler* manual() { return pooled(0); }
    FHandler* duplicate(std::int32_t auto_free);
    FHandler* attachAutoCopy(FEvent* target, FEvent* end_event, std::int32_t as_queued,
                             std::int32_t flag, ObjectFree* data = nullptr);

    // Auxiliary handlers that remove / hold / unhold / free this handler when
    // called. The first three die with this handler; so does free_handler when
    // it is placed by freeWith or free_when.
    FHandler* remove_handler(std::int32_t auto_free);
    FHandler* hold_handler(std::int32_t auto_free);
    FHandler* unhold_handler(std::int32_t auto_free);
    FHandler* free_handler(std::int32_t auto_free);

    // Held / re-attached every time `event` fires, while this handler lives.
    FHandler* holdWith(FEvent* event);
    FHandler* unholdWith(FEvent* event);
    // Freed at the next raise of `event` (pushed, or queued when `push` is 0).
    FHandler* freeWith(FEvent* event, std::int32_t push = 1);
    FHandler* free_when(FEvent* event);

    bool isLinked() const { return _next != nullptr && !_sentinel; }
    bool isWaiting() const { return _wait_list != nullptr; }
    bool hasFunction() const { return _pfn != &noHandlerFunction; }

    // The event raised when this handler is freed. It is made the first time
    // someone asks for it (most handlers are never watched, and an event
    // costs a few hundred bytes) and kept across reuse of the handler.
    FEvent* freeEvent();
    bool hasFreeEvent() const { return _free != nullptr; }

    // The fields are laid out without padding (120 bytes; there are tens
    // of thousands of handlers and every event embeds one): the 32-bit
    // fields in pairs, the pointers together.
    std::int32_t _auto_free = 0;
    // The slot of `_wait_list` the handler waits in.
    std::int32_t _wait_index = -1;
    FHandler* _next = nullptr;
    FHandler* _prev = nullptr;
    // The event the handler belongs to, whatever it carries.
    FEvent* _event = nullptr;
    HandlerFn _pfn = &noHandlerFunction;
    void* _obj = nullptr;
    ObjectFree* _data = nullptr;

    // The list the handler waits in (one of its event's queues), if any.
    std::vector<HandlerSlot>* _wait_list = nullptr;

private:
    friend class FEvent;

    // Ties an auxiliary handler to this one: freeing this one frees it.
    FHandler* tieToThis(FHandler* auxiliary);

    void untieFromOwner();
    void freeTied();

    // Data: this handler. A plain event: Event.h includes this header.
    std::unique_ptr<FEvent> _free;
    // Auxiliary handlers die with their owner: the owner holds the first
    // one tied to it, each auxiliary its owner and the next one tied to the
    // same owner. Plain links, so tying makes nothing on the heap.
    FHandler* _tied = nullptr;
    FHandler* _tie_owner = nullptr;
    FHandler* _tie_next = nullptr;
    // 1 when `_data` was copied from another handler and is not ours to free.
    std::int32_t _shares_data = 0;
    // The list head embedded in every event; never freed or detached.
    bool _sentinel = false;
};

using PoolOfFHandler = Pool<FHandler>;
