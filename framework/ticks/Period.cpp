/*
 * A pooled repeating timer: create() takes a Period from the pool, resets its counters and points
 * its held update handler at an update event. start() attaches that handler, and onUpdate() adds
 * each frame's milliseconds and raises tick once per elapsed period. Ticks are counted against an
 * optional limit, and reaching it stops the period. Start and stop can also be wired to other
 * events through the bindings made once in _init(), which survive pool reuse; teardown() detaches
 * them and returns the period to the pool.
 */
#include "framework/ticks/Period.h"

#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"

#include <stdexcept>

Period* Period::create(UpdateEvent* update, float seconds, FHandler* handler, std::int32_t ticks) {
    if (!update) update = APP::update.get();
    if (!update) throw std::runtime_error("Period: no update event given and none to take");
    Period* period = PoolOfPeriod::instance().pop();
    period->_total_ms = static_cast<std::int32_t>(seconds * 1000.0f);
    period->_start_time_ms = 0;
    period->_time_ms = 0;
    period->_single_tick = 0;
    period->_total_ticks = ticks;
    period->_tick_count = 0;
    // Held, not linked: the period stays stopped until start(), while the handler keeps its event.
    period->_eh_upd->_only_hold();
    period->_eh_upd->_event = update;
    if (handler) period->tick.add(handler);
    return period;
}

void Period::_init() {
    if (_eh_upd) return;
    _eh_upd = Binding(UpdateEvent::handler<&Period::onUpdate>(this));
    _eh_start = Binding(FHandler::create<&Period::start>(this));
    _eh_stop = Binding(FHandler::create<&Period::onStopEvent>(this));
}

Period* Period::singleTick(std::int32_t on) {
    _single_tick = on;
    return this;
}

Period* Period::noFirstDelay() {
    // start() copies this into _time_ms, so the first update already meets _total_ms and ticks.
    _start_time_ms = _total_ms;
    return this;
}

Period* Period::start(ObjectFree*, FEvent*) {
    _eh_upd->unhold();
    // Bumped so that an onUpdate still looping when a tick handler calls start() sees a changed
    // count and leaves.
    ++_starts;
    _time_ms = _start_time_ms;
    _tick_count = 0;
    return this;
}

void Period::stop(ObjectFree*, FEvent*) {
    _eh_upd->_only_hold();
}

bool Period::isRunning() const {
    return _eh_upd->isLinked() || _eh_upd->isWaiting();
}

Period* Period::startWith(FEvent* event) {
    _eh_start->_only_hold();
    _eh_start->_event = event;
    if (event) event->add(_eh_start.get());
    return this;
}

Period* Period::stopOnceWith(FEvent* event) {
    _eh_stop->_only_hold();
    _eh_stop->_event = event;
    _stop_once = 1;
    if (event) event->add(_eh_stop.get());
    return this;
}

Period* Period::stopAlwaysWith(FEvent* event) {
    stopOnceWith(event);
    _stop_once = 0;
    return this;
}

void Period::onStopEvent(ObjectFree* sender, FEvent* event) {
    if (_stop_once) _eh_stop->remove();
    stop(sender, event);
}

bool Period::countTick() {
    // A limit below 1 means no limit; with 3, the third tick makes the count 3, which stops the
    // period and returns true.
    if (_total_ticks < 1) return false;
    if (++_tick_count < _total_ticks) return false;
    stop();
    return true;
}

void Period::onUpdate(TDeltaTime* delta, FEvent*) {
    const std::uint32_t run = _starts;
    // After a tick: false when a handler stopped, restarted or freed it.
    auto goesOn = [&] { return _isExist && isRunning() && _starts == run; };
    _time_ms += delta->dt_ms;
    // A period of 0 ms ticks once per frame rather than forever.
    if (_total_ms <= 0) {
        tick.raise(this);
        if (goesOn()) countTick();
        _time_ms = 0;
        return;
    }
    if (_single_tick) {
        if (_time_ms < _total_ms) return;
        tick.raise(this);
        if (!goesOn()) return;
        while (_time_ms >= _total_ms)
            _time_ms -= _total_ms;
        countTick();
        return;
    }
    // With a 100 ms period and a 250 ms frame, this loop ticks twice and carries 50 ms to the next
    // frame.
    while (_time_ms >= _total_ms) {
        tick.raise(this);
        // A tick handler may stop, restart or free the period.
        if (!goesOn()) return;
        _time_ms -= _total_ms;
        if (countTick()) return;
    }
}

void Period::teardown() {
    _eh_upd->remove();
    _eh_start->remove();
    _eh_stop->remove();
    tick.clear();
    PoolOfPeriod::instance().push(this);
}
