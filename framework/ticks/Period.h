#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>

// A repeating timer on a per-frame update event: raises `tick` (with the
// period as data) every `_total_ms` milliseconds, optionally only a limited
// number of times. A long frame can produce several ticks unless
// singleTick() is set. Periods start stopped.
class Period : public ObjectFree {
public:
    // `update` defaults to the application's update event; `handler`, when
    // given, is added to `tick`; `ticks` of 0 or less means no limit.
    static Period* create(UpdateEvent* update, float seconds, FHandler* handler = nullptr,
                          std::int32_t ticks = 0);

    // At most one tick per frame.
    Period* singleTick(std::int32_t on = 1);
    // The first tick comes on the first update after the start.
    Period* noFirstDelay();

    Period* start(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    void stop(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // `event` starts the period (each time) / stops it (once, or each time).
    Period* startWith(FEvent* event);
    Period* stopOnceWith(FEvent* event);
    Period* stopAlwaysWith(FEvent* event);
    bool isRunning() const;

    void onUpdate(TDeltaTime* delta, FEvent* event);
    void teardown() override;
    // Pool hook: the handlers are made once and kept across reuse.
    void _init();

    Binding _eh_upd;
    Binding _eh_start;
    Binding _eh_stop;
    std::int32_t _total_ms = 0;
    std::int32_t _time_ms = 0;
    std::int32_t _start_time_ms = 0;
    std::int32_t _single_tick = 0;
    std::int32_t _total_ticks = 0;
    std::int32_t _tick_count = 0;
    Event<Period> tick{"period tick"};

private:
    void onStopEvent(ObjectFree* sender, FEvent* event);
    // Counts a tick; true when the limit is reached (the period has stopped).
    bool countTick();
    std::int32_t _stop_once = 0;
    // Counts starts, so an update can tell that a tick handler restarted it.
    std::uint32_t _starts = 0;
};

using PoolOfPeriod = Pool<Period>;
