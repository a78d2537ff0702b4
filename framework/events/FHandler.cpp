/*
 * Implements handlers: pooled callables made of an object and a function that sit either linked in
 * an event's ring or in a slot of one of its waiting lists, and _only_hold detaches them from
 * whichever holds them. hold detaches and frees auto-free handlers. teardown notifies the lazily
 * made free event, unlinks, frees the auxiliaries tied to the handler and returns it to the pool.
 * Auxiliaries from remove_handler, hold_handler, unhold_handler, freeWith and free_when are tied
 * into a singly linked chain on their target, so a pending action dies with the target instead of
 * hitting its next owner.
 */
#include "framework/events/FHandler.h"

#include "framework/events/FEvent.h"
#include "framework/pools/PArray.h"

#include <stdexcept>
#include <utility>

// Stands in for a missing function so calling such a handler throws instead of calling through a
// null pointer.
std::int32_t noHandlerFunction(void*, ObjectFree*, FEvent*) {
    throw std::runtime_error("FHandler: the handler has no function to call");
}

FHandler::~FHandler() = default;

FEvent* FHandler::freeEvent() {
    if (!_free) _free = std::make_unique<FEvent>("free");
    return _free.get();
}

// Every field a previous owner set is reset here; the links and wait slot are already detached by
// teardown.
FHandler* FHandler::create(void* obj, HandlerFn fn, FEvent* event, std::int32_t) {
    FHandler* handler = PoolOfFHandler::instance().pop();
    handler->_pfn = fn ? fn : &noHandlerFunction;
    handler->_obj = obj;
    handler->_event = event;
    handler->_auto_free = 0;
    handler->_data = nullptr;
    handler->_shares_data = 0;
    return handler;
}

FHandler* FHandler::byFunc(HandlerFn fn, FEvent* event) {
    return create(nullptr, fn, event);
}

// The copy shares the data pointer and sets _shares_data, so its teardown does not free data the
// original owns.
FHandler* FHandler::byHandler(const FHandler* handler) {
    FHandler* copy = create(handler->_obj, handler->_pfn, handler->_event);
    copy->_data = handler->_data;
    copy->_shares_data = handler->_data ? 1 : 0;
    copy->_auto_free = handler->_auto_free;
    return copy;
}

void FHandler::holdA(const PArray* array) {
    if (!array) return;
    // Items that are not handlers are skipped.
    for (ObjectFree* item : *array)
        if (auto* handler = dynamic_cast<FHandler*>(item)) handler->hold();
}

void FHandler::unholdA(const PArray* array) {
    if (!array) return;
    for (ObjectFree* item : *array)
        if (auto* handler = dynamic_cast<FHandler*>(item)) handler->unhold();
}

void FHandler::teardown() {
    if (_sentinel) return;
    // Marked first, so a free() reached again from the notification below
    // does nothing.
    _isExist = 0;
    // Listeners receive this handler as their data.
    if (_free) {
        _free->raise(this);
        // Whatever waited for this handler's end must not fire for its next
        // owner.
        _free->clear();
    }
    _auto_free = 0;
    _only_hold();
    untieFromOwner();
    freeTied();
    _event = nullptr;
    _pfn = &noHandlerFunction;
    _obj = nullptr;
    ObjectFree* owned = std::exchange(_data, nullptr);
    // Freed only when owned; data shared with the handler it was copied from is left alone.
    if (owned && !_shares_data) owned->free();
    _shares_data = 0;
    PoolOfFHandler::instance().push(this);
}

FHandler* FHandler::setMtd(void* obj, HandlerFn fn) {
    _obj = obj;
    _pfn = fn ? fn : &noHandlerFunction;
    return this;
}

// Takes ownership: teardown frees it.
FHandler* FHandler::data(ObjectFree* obj) {
    _data = obj;
    _shares_data = 0;
    return this;
}

FHandler* FHandler::data_if_none(ObjectFree* obj) {
    if (!_data) data(obj);
    return this;
}

// Ignored unless this handler is linked. The new handler is detached first, so moving a neighbour
// works.
void FHandler::insertPrev(FHandler* handler) {
    if (!isLinked() || !handler || handler == this || _prev == handler || handler->_sentinel)
        return;
    handler->_only_hold();
    _event->linkAfter(_prev, handler);
}

void FHandler::insertNext(FHandler* handler) {
    if (!isLinked() || !handler || handler == this || _next == handler || handler->_sentinel)
        return;
    handler->_only_hold();
    _event->linkAfter(this, handler);
}

// For auto-free handlers a hold ends their life.
void FHandler::hold(ObjectFree*, FEvent*) {
    _only_hold();
    if (_auto_free) free();
}

void FHandler::_only_hold() {
    if (_sentinel) return;
    if (_next) {
        FEvent* event = _event;
        // The raise goes on with the handler that followed this one.
        if (event->_iterator == this) event->_iterator = _prev;
        _prev->_next = _next;
        _next->_prev = _prev;
        _next = nullptr;
        _prev = nullptr;
        --event->_count;
    } else if (_wait_list) {
        (*_wait_list)[_wait_index] = HandlerSlot{};
        _wait_list = nullptr;
        _wait_index = -1;
    }
}

// Compares _generation around hold and clears _event only when it is unchanged, so a handler
// reused by another owner keeps its new event. Otherwise unhold no longer re-adds it.
void FHandler::remove(ObjectFree*, FEvent*) {
    const std::uint32_t generation = _generation;
    hold();
    if (generation == _generation) _event = nullptr;
}

void FHandler::unholdBeforeIter(ObjectFree*, FEvent*) {
    if (isLinked() || !_event || _sentinel) return;
    FEvent* event = _event;
    _only_hold();
    FHandler* cursor = event->_iterator;
    // While queued handlers run the cursor is a detached handler: append.
    if (!cursor->_next) cursor = &event->_head;
    // Linked just before the cursor, so the raise steps past it and it first runs at the next
    // raise.
    event->linkAfter(cursor->_prev, this);
    // When it is the only handler, the cursor was on the head; pointing it here makes the walk end
    // instead of running it.
    if (event->_isRaise && event->_count == 1) event->_iterator = this;
}

void FHandler::unhold(ObjectFree*, FEvent*) {
    // Goes through add, so during a raise it waits until the raise ends.
    if (_event && !_sentinel) _event->add(this);
}

void FHandler::unholdFirst(ObjectFree*, FEvent*) {
    if (_event && !_sentinel) _event->addFirst(this);
}

void FHandler::resume() {
    // Through addLast it is linked at once, even mid-raise.
    if (!isLinked() && _event && !_sentinel) _event->addLast(this);
}

void FHandler::beFirst() {
    FEvent* event = _event;
    if (!event || _sentinel) return;
    if (isLinked() && event->_head._next == this) return;
    const bool raising = event->_isRaise != 0;
    // Steps the cursor back before moving, so the walk resumes with the follower.
    if (raising && isLinked() && event->_iterator == this) event->_iterator = _prev;
    event->addFirst(this);
    // Keeps it from running again in this raise when the cursor was at the
    // start of the list.
    if (raising && event->_iterator == &event->_head) event->_iterator = this;
}

// The new handler is linked right after this one. When this one runs, the cursor moves onto the
// new handler, so the walk continues with the old follower and the new handler first runs at the
// next raise.
void FHandler::replace(FHandler* handler) {
    if (!isLinked() || !handler || handler == this) return;
    FEvent* event = _event;
    const bool running = event->_iterator == this;
    insertNext(handler);
    if (running && handler->isLinked()) event->_iterator = handler;
    hold();
}

FHandler* FHandler::duplicate(std::int32_t auto_free) {
    return byHandler(this)->pooled(auto_free);
}

// With as_queued, flag chooses push over queue; without it, flag chooses addLast (linked at once)
// over add (deferred during a raise). The copy is freed when end_event fires.
FHandler* FHandler::attachAutoCopy(FEvent* target, FEvent* end_event, std::int32_t as_queued,
                                   std::int32_t flag, ObjectFree* data) {
    FHandler* copy = byHandler(this)->manual();
    if (as_queued) {
        if (flag)
            target->push(copy, data);
        else
            target->queue(copy, data);
    } else if (flag) {
        target->addLast(copy);
    } else {
        target->add(copy);
    }
    if (end_event) copy->freeWith(end_event, 1);
    return copy;
}

FHandler* FHandler::tieToThis(FHandler* auxiliary) {
    // An event's own list head is never freed, so nothing needs tying to it.
    if (_sentinel) return auxiliary;
    // Untied first so an auxiliary is on one chain at most.
    auxiliary->untieFromOwner();
    // Appended, so the auxiliaries go in the order they were tied.
    FHandler** end = &_tied;
    while (*end)
        end = &(*end)->_tie_next;
    *end = auxiliary;
    auxiliary->_tie_owner = this;
    return auxiliary;
}

void FHandler::untieFromOwner() {
    FHandler* owner = std::exchange(_tie_owner, nullptr);
    if (!owner) return;
    // Walks the owner's chain by pointer-to-link, so removing the first entry needs no special
    // case.
    for (FHandler** link = &owner->_tied; *link; link = &(*link)->_tie_next) {
        if (*link != this) continue;
        *link = _tie_next;
        break;
    }
    _tie_next = nullptr;
}

void FHandler::freeTied() {
    // Each free unlinks its handler from the front of the chain.
    while (FHandler* auxiliary = _tied) {
        if (auxiliary->_isExist)
            auxiliary->free();
        else
            auxiliary->untieFromOwner();
    }
}

FHandler* FHandler::remove_handler(std::int32_t auto_free) {
    return tieToThis(create<&FHandler::remove>(this)->pooled(auto_free));
}

FHandler* FHandler::hold_handler(std::int32_t auto_free) {
    return tieToThis(create<&FHandler::hold>(this)->pooled(auto_free));
}

FHandler* FHandler::unhold_handler(std::int32_t auto_free) {
    return tieToThis(create<&FHandler::unhold>(this)->pooled(auto_free));
}

// Not tied here; freeWith and free_when tie it themselves.
FHandler* FHandler::free_handler(std::int32_t auto_free) {
    return create<&FHandler::free>(this)->pooled(auto_free);
}

FHandler* FHandler::holdWith(FEvent* event) {
    event->add(hold_handler(1));
    return this;
}

FHandler* FHandler::unholdWith(FEvent* event) {
    event->add(unhold_handler(1));
    return this;
}

// push runs the free at the end of the current raise, queue at the next one.
FHandler* FHandler::freeWith(FEvent* event, std::int32_t push) {
    FHandler* freer = tieToThis(free_handler(1));
    if (push)
        event->push(freer);
    else
        event->queue(freer);
    return this;
}

FHandler* FHandler::free_when(FEvent* event) {
    // Tied like freeWith: if this handler goes first, the pending free must
    // not hit the handler's next owner.
    event->push(tieToThis(free_handler(1)));
    return this;
}
