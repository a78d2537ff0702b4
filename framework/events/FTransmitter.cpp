/*
 * Builds transmitters and their source handler `_eh`, then moves that handler between source
 * lists. init picks the handler's function, source() detaches it and joins a new event's list, and
 * lock and unlock toggle both the attachment and `_isLock`. breakAll and consume pass a break back
 * up to the source.
 */
#include "framework/events/FTransmitter.h"

FTransmitter::FTransmitter() : FTransmitter(nullptr, 1, 0) {}

FTransmitter::FTransmitter(FEvent* source_event, std::int32_t attach, std::int32_t first,
                           bool consumes)
    : _consumes(consumes) {
    // `_consumes` is set in the initializer before init runs, because init reads it to choose
    // consume over raise.
    init(source_event, attach, first);
}

FTransmitter::FTransmitter(void* obj, HandlerFn fn, FEvent* source_event, std::int32_t attach,
                           std::int32_t first) {
    init(source_event, attach, first, obj, fn);
}

FTransmitter::~FTransmitter() = default;

std::unique_ptr<FTransmitter> FTransmitter::create(FEvent* source_event, std::int32_t attach,
                                                   std::int32_t first) {
    return std::make_unique<FTransmitter>(source_event, attach, first);
}

void FTransmitter::init(FEvent* source_event, std::int32_t attach, std::int32_t first, void* obj,
                        HandlerFn fn) {
    FEvent::init();
    if (fn)
        _eh = Binding(FHandler::create(obj, fn, source_event));
    else if (_consumes)
        _eh = Binding(FHandler::create<&FTransmitter::consume>(this, source_event));
    else
        _eh = Binding(FHandler::create<&FEvent::raise>(this, source_event));
    if (source_event) source(source_event, attach, first);
}

FEvent* FTransmitter::source(FEvent* event, std::int32_t attach, std::int32_t first) {
    // Leave the previous source's list before following another one.
    _eh->_only_hold();
    // Set before re-attaching, since unhold and unholdFirst join the list of the event the handler
    // remembers.
    _eh->_event = event;
    if (attach) {
        if (first)
            _eh->unholdFirst();
        else
            _eh->unhold();
    }
    return this;
}

FEvent* FTransmitter::lock(ObjectFree*, FEvent*) {
    _eh->hold();
    _isLock = 1;
    return this;
}

FEvent* FTransmitter::unlock(ObjectFree*, FEvent*) {
    _eh->unhold();
    _isLock = 0;
    return this;
}

FEvent* FTransmitter::unlockFirst(ObjectFree*, FEvent*) {
    _eh->unholdFirst();
    _isLock = 0;
    return this;
}

FEvent* FTransmitter::breakAll(ObjectFree* sender, FEvent* event) {
    break_(sender, event);
    // Follows `_eh->_event`, which is null after remove(), so a detached transmitter breaks only
    // its own raise.
    if (_eh->_event) _eh->_event->breakAll(sender, event);
    return this;
}

void FTransmitter::remove() {
    _eh->remove();
}

void FTransmitter::consume(ObjectFree* data, FEvent* event) {
    raise(data);
    // `event` is the source being raised; when consume is called with none, nothing is broken.
    if (event) event->break_();
}
