/*
 * Implements the event as a circular doubly linked ring of handlers around the sentinel _head,
 * which raise walks through the _iterator cursor. Handlers that wait instead of being linked sit
 * in three WaitLists (unhold, queue, next), held in one WaitingLists object that is taken from a
 * shared spare stack only when something first waits. raise calls the ring, then runQueue for the
 * queue, then moves next into queue and links the unhold entries at the end. Handlers leave
 * through FHandler::_only_hold, which steps the cursor back so the walk resumes with their
 * follower. Any code that edits the ring during a raise must leave _iterator on a linked handler
 * or on the head, because raise advances from it after each call.
 */
#include "framework/events/FEvent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

FEvent::FEvent() {
    // Marked before init so the add, push and queue paths refuse the head and _only_hold leaves it
    // linked.
    _head._sentinel = true;
    // init runs detachAll, which copes with the head's links not being set yet (null _next).
    init();
}

FEvent::FEvent(std::string event_name) : FEvent() {
    name = std::move(event_name);
}

FEvent::~FEvent() {
    // Handlers are only unlinked and told they no longer belong here; none is held or freed,
    // except the pending tear-down handler below.
    detachAll();
    if (FHandler* pending = std::exchange(_eh_onFree, nullptr)) pending->free();
}

std::unique_ptr<FEvent> FEvent::create(std::string event_name) {
    return std::make_unique<FEvent>(std::move(event_name));
}

// Resets to an empty ring whose head points at itself. detachAll goes first so handlers still
// linked or waiting drop their links to this event instead of keeping stale ones; the waiting
// lists stay attached, emptied.
void FEvent::init() {
    detachAll();
    _head._isExist = 1;
    _head._event = this;
    _head._next = &_head;
    _head._prev = &_head;
    _iterator = &_head;
    _count = 0;
    _isExist = 1;
    _isLock = 0;
    _isRaise = 0;
    _break = 0;
    _inQueuePhase = 0;
}

void FEvent::detachAll() {
    if (_head._next) {
        for (FHandler* handler = _head._next; handler != &_head;) {
            FHandler* next = handler->_next;
            handler->_next = nullptr;
            handler->_prev = nullptr;
            // Cleared only where it still names this event.
            if (handler->_event == this) handler->_event = nullptr;
            handler = next;
        }
        _head._next = &_head;
        _head._prev = &_head;
    }
    _count = 0;
    _iterator = &_head;
    if (!_waiting) return;
    auto forget = [this](WaitList& list) {
        for (std::int32_t i = 0; i < list.len; ++i) {
            if (FHandler* handler = list.slots[i].handler) {
                handler->_wait_list = nullptr;
                handler->_wait_index = -1;
                if (handler->_event == this) handler->_event = nullptr;
            }
            list.slots[i] = HandlerSlot{};
        }
        list.len = 0;
    };
    forget(_waiting->unhold);
    forget(_waiting->queue);
    forget(_waiting->next);
}

// Reuses a spare set, whose slot vectors have already grown, before allocating a new one.
FEvent::WaitingLists& FEvent::waiting() {
    if (_waiting) return *_waiting;
    auto& spares = spareWaitingLists();
    if (spares.empty()) {
        _waiting = std::make_unique<WaitingLists>();
    } else {
        _waiting = std::move(spares.back());
        spares.pop_back();
    }
    return *_waiting;
}

void FEvent::releaseWaiting() {
    // Kept during a raise because raise still reads _waiting after runQueue; giving it away from a
    // handler's clear() would leave raise with nothing to read.
    if (!_waiting || _isRaise) return;
    if (_waiting->unhold.len || _waiting->queue.len || _waiting->next.len) return;
    spareWaitingLists().push_back(std::move(_waiting));
}

std::vector<std::unique_ptr<FEvent::WaitingLists>>& FEvent::spareWaitingLists() {
    // Never destroyed: events of statics are cleared while the program ends.
    static auto* spares = new std::vector<std::unique_ptr<WaitingLists>>();
    return *spares;
}

FEvent* FEvent::setName(std::string event_name) {
    name = std::move(event_name);
    return this;
}

// Splices handler between at and at->_next and counts it. The handler must be detached beforehand,
// which callers do with _only_hold or by passing a fresh one, or the ring and _count stop
// agreeing.
void FEvent::linkAfter(FHandler* at, FHandler* handler) {
    handler->_event = this;
    handler->_prev = at;
    handler->_next = at->_next;
    at->_next->_prev = handler;
    at->_next = handler;
    ++_count;
}

// Grows the slots by one only when all are in use; for example len 2 with 2 slots resizes to 3 and
// stores at index 2. The handler records the vector itself, not its storage, so later resizes
// leave that pointer valid for _only_hold to blank the slot without searching.
void FEvent::waitIn(WaitList& list, FHandler* handler, ObjectFree* data) {
    if (static_cast<std::size_t>(list.len) == list.slots.size()) list.slots.resize(list.len + 1);
    list.slots[list.len] = HandlerSlot{handler, data};
    handler->_wait_list = &list.slots;
    handler->_wait_index = list.len;
    ++list.len;
}

void FEvent::holdWaiting(WaitList& list) {
    // `len` is re-read: freeing a held handler may run code that queues more.
    for (std::int32_t i = 0; i < list.len; ++i) {
        // hold frees auto-free handlers; the others are only dropped from the list.
        if (FHandler* handler = list.slots[i].handler) handler->hold();
        list.slots[i] = HandlerSlot{};
    }
    list.len = 0;
}

// Each hold unlinks the front handler through _only_hold, so the loop ends when the ring is back
// to just the head.
void FEvent::clear() {
    while (_head._next != &_head)
        _head._next->hold();
    if (!_waiting) return;
    holdWaiting(_waiting->queue);
    holdWaiting(_waiting->next);
    holdWaiting(_waiting->unhold);
    releaseWaiting();
}

void FEvent::teardown() {
    clear();
    if (!_isRaise) {
        onFree();
        return;
    }
    // The raise under way still walks this event: tear down at the next one.
    if (!_eh_onFree) _eh_onFree = FHandler::create<&FEvent::onFree>(this, this);
    queue(_eh_onFree);
}

// The _isExist check makes a second tear-down do nothing; once it is 0, raise returns at once.
void FEvent::onFree(ObjectFree*, FEvent*) {
    if (!_isExist) return;
    clear();
    // This may be the handler running now; runQueue checks _isExist right after the call and
    // returns without touching it again.
    if (FHandler* pending = std::exchange(_eh_onFree, nullptr)) pending->free();
    _isLock = 0;
    _iterator = &_head;
    _isExist = 0;
}

// Locked or freed events ignore the call, while re-entry throws. The walk reads _iterator->_next
// after each call instead of a saved pointer, so a handler may hold itself or others. The catch
// resets the flags so the event can be raised again after a throwing handler.
void FEvent::raise(ObjectFree* data, FEvent*) {
    if (!_isExist || _isLock) return;
    if (_isRaise)
        throw std::runtime_error("FEvent::raise - \"" + name +
                                 "\" was raised again from inside its own raise");
    _isRaise = 1;
    try {
        if (_count > 0) {
            _iterator = _head._next;
            while (_iterator != &_head) {
                FHandler* handler = _iterator;
                handler->_pfn(handler->_obj, data, this);
                _iterator = _iterator->_next;
            }
        }
        if (_waiting) {
            // A break skips the queue; its entries stay and run at the next raise, ahead of those
            // promoted from next.
            if (_waiting->queue.len > 0 && !_break) {
                runQueue(data);
                // A queued handler tore the event down; everything is already cleared, so only the
                // flags are reset.
                if (!_isExist) {
                    endRaise();
                    return;
                }
            }
            // Promotion comes before attaching, and both happen even after a break.
            promoteNextQueue();
            attachUnheld();
        }
    } catch (...) {
        endRaise();
        throw;
    }
    endRaise();
}

// Each slot is copied before the call because the handler may push, queue or hold others. Per-slot
// data wins over the raise's data. A handler whose _generation changed during its call has been
// reused, so it is not freed a second time.
void FEvent::runQueue(ObjectFree* data) {
    _inQueuePhase = 1;
    WaitList& queue = _waiting->queue;
    for (std::int32_t i = 0; i < queue.len; ++i) {
        const HandlerSlot slot = queue.slots[i];
        if (FHandler* handler = slot.handler) {
            _iterator = handler;
            handler->_only_hold();
            const std::uint32_t generation = handler->_generation;
            handler->_pfn(handler->_obj, slot.data ? slot.data : data, this);
            // The handler may have torn this event down (free() inside a raise).
            if (!_isExist) return;
            if (handler->_generation == generation && handler->_auto_free) handler->free();
        }
        // clear() called from a handler sets len to 0, which leaves no slot to blank and ends the
        // loop.
        if (i < queue.len) queue.slots[i] = HandlerSlot{};
    }
    _iterator = &_head;
    queue.len = 0;
    _inQueuePhase = 0;
}

void FEvent::promoteNextQueue() {
    // Queued during this raise: they run at the following one, after any
    // entries a break left waiting.
    WaitList& next = _waiting->next;
    for (std::int32_t i = 0; i < next.len; ++i) {
        const HandlerSlot slot = next.slots[i];
        next.slots[i] = HandlerSlot{};
        // Empty slots left by handlers held while waiting are dropped here.
        if (slot.handler) waitIn(_waiting->queue, slot.handler, slot.data);
    }
    next.len = 0;
}

// Handlers added with add() during the raise are linked at the end in the order they were added.
// Their wait fields are reset because linkLast does not touch them.
void FEvent::attachUnheld() {
    WaitList& unhold = _waiting->unhold;
    for (std::int32_t i = 0; i < unhold.len; ++i) {
        FHandler* handler = unhold.slots[i].handler;
        unhold.slots[i] = HandlerSlot{};
        // An empty slot means the handler was held again while it waited.
        if (!handler) continue;
        handler->_wait_list = nullptr;
        handler->_wait_index = -1;
        linkLast(handler);
    }
    unhold.len = 0;
}

void FEvent::endRaise() {
    _iterator = &_head;
    _break = 0;
    _isRaise = 0;
    _inQueuePhase = 0;
}

// For example, a locked event becomes unlocked and 1 is returned; an unlocked one becomes locked
// and 0 is returned.
std::int32_t FEvent::switch_() {
    if (_isLock) {
        unlock();
        return 1;
    }
    lock();
    return 0;
}

std::int32_t FEvent::switchFirst() {
    if (_isLock) {
        unlockFirst();
        return 1;
    }
    lock();
    return 0;
}

FEvent* FEvent::lock(ObjectFree*, FEvent*) {
    _isLock = 1;
    return this;
}

FEvent* FEvent::unlock(ObjectFree*, FEvent*) {
    _isLock = 0;
    return this;
}

FEvent* FEvent::unlockFirst(ObjectFree*, FEvent*) {
    _isLock = 0;
    return this;
}

FEvent* FEvent::break_(ObjectFree*, FEvent*) {
    // Outside a raise there is nothing to stop; setting the flag then would
    // make the next raise skip its queue.
    if (!_isRaise) return this;
    // With the cursor on the last handler, the walk's next step reaches the head and ends once the
    // running handler returns.
    _iterator = _head._prev;
    _break = 1;
    return this;
}

FEvent* FEvent::breakAll(ObjectFree* sender, FEvent* event) {
    return break_(sender, event);
}

FHandler* FEvent::holdHandler() {
    // During the list walk and the queue run the cursor is the running handler; the head means
    // none runs.
    if (!_isRaise || _iterator == &_head) return nullptr;
    FHandler* running = _iterator;
    running->hold();
    return running;
}

// Outside a raise this is push. During one the handler goes to next, so it runs at the raise after
// the current one, even when called from a queued handler.
void FEvent::queue(FHandler* handler, ObjectFree* data) {
    if (!handler || handler->_sentinel) return;
    if (!_isRaise) {
        push(handler, data);
        return;
    }
    // Detached first so the handler waits in one place only.
    handler->_only_hold();
    waitIn(waiting().next, handler, data);
}

FHandler* FEvent::queue_(void* obj, HandlerFn fn, ObjectFree* data, std::int32_t auto_free) {
    FHandler* handler = FHandler::create(obj, fn, this)->pooled(auto_free);
    queue(handler, data);
    return handler;
}

// Matches by function alone, so the same method bound on two objects counts as a duplicate.
// Handlers in the ring or the unhold list do not count.
std::int32_t FEvent::queueUnique(FHandler* handler, ObjectFree* data) {
    auto waits = [&](const WaitList& list) {
        return std::any_of(list.slots.begin(), list.slots.begin() + list.len,
                           [&](const HandlerSlot& slot) {
                               return slot.handler && slot.handler->_pfn == handler->_pfn;
                           });
    };
    if (_waiting && (waits(_waiting->queue) || waits(_waiting->next))) return 0;
    queue(handler, data);
    return 1;
}

// Creates before checking, then frees the new handler when a duplicate waits; nullptr then means
// nothing was queued.
FHandler* FEvent::queueUnique_(void* obj, HandlerFn fn, ObjectFree* data, std::int32_t auto_free) {
    FHandler* handler = FHandler::create(obj, fn, this);
    if (!queueUnique(handler, data)) {
        handler->free();
        return nullptr;
    }
    return handler->pooled(auto_free);
}

void FEvent::push(FHandler* handler, ObjectFree* data) {
    if (!handler || handler->_sentinel) return;
    handler->_only_hold();
    // Pushed while the queue runs: the next raise takes it, so a handler
    // that pushes itself cannot keep this raise going forever.
    waitIn(_inQueuePhase ? waiting().next : waiting().queue, handler, data);
}

FHandler* FEvent::push_(void* obj, HandlerFn fn, ObjectFree* data, std::int32_t auto_free) {
    FHandler* handler = FHandler::create(obj, fn, this)->pooled(auto_free);
    push(handler, data);
    return handler;
}

FHandler* FEvent::bind(void* obj, HandlerFn fn, std::int32_t add_now, std::int32_t flag) {
    FHandler* handler = FHandler::create(obj, fn, this, flag);
    if (add_now) add(handler);
    return handler;
}

FHandler* FEvent::bindFn(HandlerFn fn, std::int32_t add_now) {
    FHandler* handler = FHandler::byFunc(fn, this);
    if (add_now) add(handler);
    return handler;
}

FHandler* FEvent::bindFirst(void* obj, HandlerFn fn, std::int32_t add_now) {
    FHandler* handler = FHandler::create(obj, fn, this);
    if (add_now) addFirst(handler);
    return handler;
}

// For example, with ring A,B, index 0 links before A and index 1 links between A and B. A negative
// index acts as 0. The handler is linked at once, even during a raise.
FHandler* FEvent::bindAT(std::int32_t index, void* obj, HandlerFn fn) {
    FHandler* handler = FHandler::create(obj, fn, this);
    FHandler* at = &_head;
    // An index past the end inserts at the end.
    for (std::int32_t step = 0; step < index && at->_next != &_head; ++step)
        at = at->_next;
    linkAfter(at, handler);
    return handler;
}

// During a raise the handler waits in the unhold list, which attachUnheld links when the raise
// ends. _event is set now so later unhold or resume calls know the owner.
FEvent* FEvent::add(FHandler* handler) {
    if (!handler || handler->_sentinel) return this;
    handler->_only_hold();
    if (_isRaise) {
        handler->_event = this;
        _que_unhold(handler);
    } else {
        linkLast(handler);
    }
    return this;
}

FEvent* FEvent::addLast(FHandler* handler) {
    if (!handler || handler->_sentinel) return this;
    handler->_only_hold();
    linkLast(handler);
    return this;
}

void FEvent::_que_unhold(FHandler* handler) {
    waitIn(waiting().unhold, handler, nullptr);
}

// Linked at once; during a raise the cursor is already past the front, so the handler first runs
// at the next raise.
FEvent* FEvent::addFirst(FHandler* handler) {
    if (!handler || handler->_sentinel) return this;
    handler->_only_hold();
    linkAfter(&_head, handler);
    return this;
}

namespace {
// Empty slots are skipped; returns the first match in slot order.
FHandler* firstWithFunction(const std::vector<HandlerSlot>& slots, std::int32_t len, HandlerFn fn) {
    for (std::int32_t i = 0; i < len; ++i)
        if (slots[i].handler && slots[i].handler->_pfn == fn) return slots[i].handler;
    return nullptr;
}
} // namespace

// Matches by function only, searching the ring first, then unhold, queue and next. The match is
// held, which frees it when auto-free.
FHandler* FEvent::holdByFn(const FHandler* handler) {
    if (!handler) return nullptr;
    const HandlerFn fn = handler->_pfn;
    FHandler* found = nullptr;
    for (FHandler* h = _head._next; h != &_head && !found; h = h->_next)
        if (h->_pfn == fn) found = h;
    if (!found && _waiting) {
        found = firstWithFunction(_waiting->unhold.slots, _waiting->unhold.len, fn);
        if (!found) found = firstWithFunction(_waiting->queue.slots, _waiting->queue.len, fn);
        if (!found) found = firstWithFunction(_waiting->next.slots, _waiting->next.len, fn);
    }
    if (found) found->hold();
    return found;
}

// Searches the ring, then the unhold list, then next.
FHandler* FEvent::holdByPtr(HandlerFn fn) {
    FHandler* found = nullptr;
    for (FHandler* h = _head._next; h != &_head && !found; h = h->_next)
        if (h->_pfn == fn) found = h;
    if (!found && _waiting) {
        found = firstWithFunction(_waiting->unhold.slots, _waiting->unhold.len, fn);
        if (!found) found = firstWithFunction(_waiting->next.slots, _waiting->next.len, fn);
    }
    if (found) found->hold();
    return found;
}

// auto_free defaults to 0, so the handler stays bound and raises this event every time its own
// event fires.
FHandler* FEvent::raise_handler(std::int32_t auto_free) {
    return FHandler::create<&FEvent::raise>(this)->pooled(auto_free);
}

// Returns the running handler's own _data, not data given with push or queue.
ObjectFree* FEvent::getData() const {
    if (!_isRaise || _iterator == &_head) return nullptr;
    return _iterator->_data;
}

void FEvent::remove() {
    throw std::runtime_error("Unimplemented");
}

FEvent* FEvent::source(FEvent*, std::int32_t, std::int32_t) {
    throw std::runtime_error("Unimplemented");
}
