#pragma once

#include "framework/events/Binding.h"
#include "framework/events/FHandler.h"
#include "framework/events/HandlerFn.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A named signal with an ordered list of handlers, called in order by
// raise(data). Declare one as a member and bind methods to it:
//     FEvent correct{"correct"};
//     game.correct.bind<&Board::onCorrect>(this);   // int32_t onCorrect(TCell*, FEvent*)
//     game.correct.raise(cell);
//
// Handlers may be held, re-attached, replaced, reordered or freed while the
// event raises, the running one included: the cursor is re-read after every
// call. Besides the list, an event has one-shot queues: push(h, data) runs a
// handler once at the end of the current raise (or at the next one when no
// raise is under way), queue(h, data) at the next raise.
//
// Operations with the (sender, event) shape are themselves bindable, so
// events chain: `a.bind<&FEvent::lock>(&b)` locks b whenever a fires.
// An event must not be raised again from inside its own raise.
class FEvent : public ObjectFree {
public:
    FEvent();
    explicit FEvent(std::string event_name);
    ~FEvent() override;
    FEvent(const FEvent&) = delete;
    FEvent& operator=(const FEvent&) = delete;

    static std::unique_ptr<FEvent> create(std::string event_name = "");
    // Empties the event and makes it usable (again, after free()).
    void init();

    FEvent* setName(std::string event_name);
    // Holds every handler of the list and of the queues (auto-free ones are
    // freed by that) and empties the queues.
    void clear();
    // Clears and tears the event down; during a raise the tear-down waits for
    // the event's next raise. A freed event ignores raise().
    void teardown() override;
    void onFree(ObjectFree* sender = nullptr, FEvent* event = nullptr);

    // Calls the bound handlers with `data`, then the queued ones. The second
    // argument is unused; it gives raise the handler shape.
    void raise(ObjectFree* data = nullptr, FEvent* event = nullptr);

    // Unlocks when locked, else locks; returns 1 when now unlocked.
    std::int32_t switch_();
    std::int32_t switchFirst();
    virtual FEvent* lock(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    virtual FEvent* unlock(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    virtual FEvent* unlockFirst(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Stops the current raise after the running handler; its queued handlers
    // wait for the next raise. Does nothing outside a raise.
    FEvent* break_(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    virtual FEvent* breakAll(ObjectFree* sender = nullptr, FEvent* event = nullptr);

    // During a raise: holds the running handler and returns it.
    FHandler* holdHandler();

    void queue(FHandler* handler, ObjectFree* data = nullptr);
    FHandler* queue_(void* obj, HandlerFn fn, ObjectFree* data = nullptr,
                     std::int32_t auto_free = 1);
    template <auto F>
    requires GenericHandler<F> FHandler* queue_(HandlerObject<F>* obj, ObjectFree* data = nullptr,
                                                std::int32_t auto_free = 1) {
        return queue_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }
    // Queues unless a handler with the same function already waits in the
    // queue or the next queue; returns 1 when queued.
    std::int32_t queueUnique(FHandler* handler, ObjectFree* data = nullptr);
    FHandler* queueUnique_(void* obj, HandlerFn fn, ObjectFree* data = nullptr,
                           std::int32_t auto_free = 1);
    template <auto F>
    requires GenericHandler<F> FHandler*
    queueUnique_(HandlerObject<F>* obj, ObjectFree* data = nullptr, std::int32_t auto_free = 1) {
        return queueUnique_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }
    void push(FHandler* handler, ObjectFree* data = nullptr);
    FHandler* push_(void* obj, HandlerFn fn, ObjectFree* data = nullptr,
                    std::int32_t auto_free = 1);
    template <auto F>
    requires GenericHandler<F> FHandler* push_(HandlerObject<F>* obj, ObjectFree* data = nullptr,
                                               std::int32_t auto_free = 1) {
        return push_(handlerObject(obj), handlerFn<F>(), data, auto_free);
    }

    // Makes a handler and, when `add` is non-zero, adds it (see add()).
    FHandler* bind(void* obj, HandlerFn fn, std::int32_t add = 1, std::int32_t flag = 0);
    template <auto F>
    requires GenericHandler<F> FHandler* bind(HandlerObject<F>* obj, std::int32_t add = 1) {
        return bind(handlerObject(obj), handlerFn<F>(), add);
    }
    FHandler* bindFn(HandlerFn fn, std::int32_t add = 1);
    template <auto F>
    requires GenericHandler<F> FHandler* bindFn(std::int32_t add = 1) {
        return bindFn(handlerFn<F>(), add);
    }
    FHandler* bindFirst(void* obj, HandlerFn fn, std::int32_t add = 1);
    template <auto F>
    requires GenericHandler<F> FHandler* bindFirst(HandlerObject<F>* obj, std::int32_t add = 1) {
        return bindFirst(handlerObject(obj), handlerFn<F>(), add);
    }
    // The same as bind / bindFirst, owned by the returned Binding: the
    // handler goes back to its pool with it.
    template <auto F>
    requires GenericHandler<F> Binding bindScoped(HandlerObject<F>* obj) {
        return Binding(bind<F>(obj));
    }
    template <auto F>
    requires GenericHandler<F> Binding bindFirstScoped(HandlerObject<F>* obj) {
        return Binding(bindFirst<F>(obj));
    }
    template <auto F>
    requires GenericHandler<F> Binding bindFnScoped() { return Binding(bindFn<F>()); }
    // Inserts at position `index` of the list (0 = first) at once.
    FHandler* bindAT(std::int32_t index, void* obj, HandlerFn fn);
    template <auto F>
    requires GenericHandler<F> FHandler* bindAT(std::int32_t index, HandlerObject<F>* obj) {
        return bindAT(index, handlerObject(obj), handlerFn<F>());
    }

    // Appends at the end of the list; during a raise only when it ends.
    FEvent* add(FHandler* handler);
    // Appends at the end of the list at once, even during a raise.
    FEvent* addLast(FHandler* handler);
    void _que_unhold(FHandler* handler);
    // Inserts at the front of the list at once.
    FEvent* addFirst(FHandler* handler);

    // Holds and returns the first handler with the function of `handler`
    // (list, then waiting lists), or nothing.
    FHandler* holdByFn(const FHandler* handler);
    FHandler* holdByPtr(HandlerFn fn);
    template <auto F> FHandler* holdByPtr() { return holdByPtr(handlerFn<F>()); }

    // A handler that raises this event: binding it to another event chains
    // the two.
    FHandler* raise_handler(std::int32_t auto_free = 0);
    // The user data of the running handler, or nothing.
    ObjectFree* getData() const;

    // Meaningful on transmitters only; a plain event stops with "Unimplemented".
    virtual void remove();
    virtual FEvent* source(FEvent* event, std::int32_t attach = 1, std::int32_t first = 0);

    std::int32_t count() const { return _count; }
    bool isRaising() const { return _isRaise != 0; }
    bool isLocked() const { return _isLock != 0; }

    std::string name;
    std::int32_t _isLock = 0;
    std::int32_t _isRaise = 0;
    std::int32_t _count = 0;
    FHandler _head;
    FHandler* _iterator = &_head;
    std::int32_t _break = 0;
    FHandler* _eh_onFree = nullptr;

    // How many handlers wait to run once at the next raise.
    std::int32_t queuedCount() const { return _waiting ? _waiting->queue.len : 0; }

private:
    friend class FHandler;

    // One list of handlers waiting on the event; `len` entries are in use.
    struct WaitList {
        std::vector<HandlerSlot> slots;
        std::int32_t len = 0;
    };
    // Handlers added during a raise (attached when it ends), queued to run
    // once at the next raise, and queued during the queue's own run. Most
    // events never hold any: the lists are taken when the first one waits
    // and given back when the event is cleared.
    struct WaitingLists {
        WaitList unhold, queue, next;
    };
    WaitingLists& waiting();
    // Gives the lists to the spares when none waits in them and no raise
    // walks them.
    void releaseWaiting();
    // Lists given back by cleared events and handed to the next event that
    // needs some: they are made for the most events waiting at one time,
    // not for every pooled object whose event ever waited.
    static std::vector<std::unique_ptr<WaitingLists>>& spareWaitingLists();
    std::unique_ptr<WaitingLists> _waiting;

    void linkAfter(FHandler* at, FHandler* handler);
    void linkLast(FHandler* handler) { linkAfter(_head._prev, handler); }
    void waitIn(WaitList& list, FHandler* handler, ObjectFree* data);
    void holdWaiting(WaitList& list);
    void runQueue(ObjectFree* data);
    void promoteNextQueue();
    void attachUnheld();
    void endRaise();
    // Forgets every handler without running anything (used on destruction).
    void detachAll();

    // 1 while the queued handlers of a raise run.
    std::int32_t _inQueuePhase = 0;
};
