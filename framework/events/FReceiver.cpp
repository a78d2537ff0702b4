/*
 * Constructs receivers, which are transmitters built with `consumes` true, so each relayed raise
 * then breaks the source's raise.
 */
#include "framework/events/FReceiver.h"

FReceiver::FReceiver() : FReceiver(nullptr, 1, 0) {}

FReceiver::FReceiver(FEvent* source_event, std::int32_t attach, std::int32_t first)
    : FTransmitter(source_event, attach, first, true) {}

std::unique_ptr<FReceiver> FReceiver::create(FEvent* source_event, std::int32_t attach,
                                             std::int32_t first) {
    return std::make_unique<FReceiver>(source_event, attach, first);
}
