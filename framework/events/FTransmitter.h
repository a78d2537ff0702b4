#pragma once

#include "framework/events/Binding.h"
#include "framework/events/FEvent.h"

#include <cstdint>
#include <memory>

// An event fed by another event: its handler `_eh` on the source raises the
// transmitter (or calls a function of the caller's choice). Locking a
// transmitter also detaches it from its source, so a locked transmitter is
// silent and absent from the source's list; unlocking re-attaches it at the
// end (unlock) or the front (unlockFirst). Input routing is built on this.
// A consuming transmitter breaks its source after raising itself, so the
// source's handlers after it do not run (a final node's input, a dialog's).
class FTransmitter : public FEvent {
public:
    FTransmitter();
    explicit FTransmitter(FEvent* source_event, std::int32_t attach = 1, std::int32_t first = 0,
                          bool consumes = false);
    ~FTransmitter() override;

    static std::unique_ptr<FTransmitter> create(FEvent* source_event = nullptr,
                                                std::int32_t attach = 1, std::int32_t first = 0);
    // A transmitter whose handler on the source calls F on `obj` instead of
    // raising the transmitter.
    template <auto F>
    requires GenericHandler<F>
    static std::unique_ptr<FTransmitter> create(FEvent* source_event, std::int32_t attach,
                                                std::int32_t first, HandlerObject<F>* obj) {
        auto transmitter = std::make_unique<FTransmitter>();
        transmitter->init(source_event, attach, first, handlerObject(obj), handlerFn<F>());
        return transmitter;
    }
    // Re-initialises as an event and makes `_eh` anew: calling `fn` on `obj`
    // when a function is given, else raising this transmitter (and breaking
    // the source when it consumes).
    void init(FEvent* source_event, std::int32_t attach = 1, std::int32_t first = 0,
              void* obj = nullptr, HandlerFn fn = nullptr);

    FEvent* source(FEvent* event, std::int32_t attach = 1, std::int32_t first = 0) override;
    FEvent* lock(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;
    FEvent* unlock(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;
    FEvent* unlockFirst(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;
    // Breaks this raise and, up the chain, the source's.
    FEvent* breakAll(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;
    // Detaches from the source and forgets it.
    void remove() override;
    // Raises this transmitter with the source's data, then breaks the source.
    void consume(ObjectFree* data, FEvent* event);

    Binding _eh;

protected:
    // For subclasses whose handler on the source is one of their own methods.
    FTransmitter(void* obj, HandlerFn fn, FEvent* source_event, std::int32_t attach,
                 std::int32_t first);

private:
    bool _consumes = false;
};
