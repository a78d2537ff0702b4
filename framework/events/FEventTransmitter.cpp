/*
 * Creates a pooled forwarder that raises dst with src's data each time src fires, until end_event
 * fires or it is freed. teardown removes both handlers from their events and pushes it back to the
 * pool, keeping the handlers for reuse.
 */
#include "framework/events/FEventTransmitter.h"

FEventTransmitter* FEventTransmitter::create(FEvent* src, FEvent* dst, FEvent* end_event) {
    FEventTransmitter* forwarder = PoolOfFEventTransmitter::instance().pop();
    src->add(forwarder->_eh_src.get());
    forwarder->_dst = dst;
    if (end_event) end_event->add(forwarder->_eh_free.get());
    return forwarder;
}

void FEventTransmitter::_init() {
    if (!_eh_src) _eh_src = Binding(FHandler::create<&FEventTransmitter::onEvent>(this));
    if (!_eh_free) _eh_free = Binding(FHandler::create<&FEventTransmitter::free>(this));
}

void FEventTransmitter::onEvent(ObjectFree* data, FEvent*) {
    if (_dst) _dst->raise(data);
}

void FEventTransmitter::teardown() {
    _eh_src->remove();
    _eh_free->remove();
    _dst = nullptr;
    PoolOfFEventTransmitter::instance().push(this);
}
