#pragma once

#include "framework/events/FTransmitter.h"

#include <cstdint>
#include <memory>

// A transmitter that consumes its source event: when the source fires it
// raises itself with the data and then breaks the source, so the source's
// handlers after it do not run (FTransmitter with `consumes` set).
class FReceiver : public FTransmitter {
public:
    FReceiver();
    explicit FReceiver(FEvent* source_event, std::int32_t attach = 1, std::int32_t first = 0);

    static std::unique_ptr<FReceiver> create(FEvent* source_event = nullptr,
                                             std::int32_t attach = 1, std::int32_t first = 0);
};
