/*
 * Pooled generators remember an event to raise, and may free themselves when another event fires.
 */
#include "framework/events/BasicEventGenerator.h"

BasicEventGenerator* BasicEventGenerator::attach(FEvent* event, FEvent* free_on) {
    _event = event;
    if (free_on) {
        if (!_eh_free) _eh_free = Binding(FHandler::create<&BasicEventGenerator::free>(this));
        free_on->add(_eh_free.get());
    }
    return this;
}

void BasicEventGenerator::clear() {
    _event = nullptr;
    if (_eh_free) _eh_free->remove();
}

void BasicEventGenerator::teardown() {
    // Without an event it counts as already returned, so it is not pushed to its pool twice.
    if (!_event) return;
    clear();
    _isExist = 0;
    if (pool) pool->push(this);
}
