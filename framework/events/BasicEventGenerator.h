#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/UniPool.h"

// Base of pooled objects that raise an event on someone's behalf (timers,
// click detectors). Each subclass lives in a UniPool keyed by its type name;
// the generator goes back there with Free(), at the latest when the event
// given to attach() as `free_on` fires.
class BasicEventGenerator : public ObjectFree {
public:
    // Takes a generator of type T from `from` (constructing one when empty).
    template <class T> static T* popFrom(UniPool* from) {
        T* generator = static_cast<T*>(from->pop());
        generator->pool = from;
        generator->_isExist = 1;
        return generator;
    }

    // Remembers the event to raise and, when `free_on` is given, frees the
    // generator when that event fires.
    BasicEventGenerator* attach(FEvent* event, FEvent* free_on = nullptr);
    // Forgets the event and detaches `_eh_free`.
    void clear();
    // Only when it has an event: clears and goes back to its pool.
    void teardown() override;

    UniPool* pool = nullptr;
    // Generic on purpose: generates any event.
    FEvent* _event = nullptr;
    Binding _eh_free;
};
