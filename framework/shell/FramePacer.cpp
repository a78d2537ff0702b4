/*
 * wait keeps a fixed schedule of frame slots, while mayShow and shown space out idle frames in
 * proportion to how long the last shown frame took.
 */
#include "framework/shell/FramePacer.h"

#include <thread>

// A hertz of 0 or less falls back to 60, a period of about 16.67 ms, instead of dividing by zero.
FramePacer::FramePacer(int hertz)
    : _period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (hertz > 0 ? hertz : 60)))),
      _next(Clock::now() + _period), _next_idle_show(Clock::now()) {}

void FramePacer::wait() {
    const auto now = Clock::now();
    if (now < _next) {
        std::this_thread::sleep_until(_next);
        // Stepping from the old slot rather than from now keeps the slots evenly spaced when a
        // sleep overshoots.
        _next += _period;
    } else {
        _next = now + _period;
    }
}

bool FramePacer::mayShow(bool idle) const {
    return !idle || Clock::now() >= _next_idle_show;
}

void FramePacer::shown(Clock::duration cost) {
    // Drawing for `cost` takes IDLE_DRAW_SHARE of the time when the next
    // idle frame waits the rest.
    const auto rest =
        std::chrono::duration_cast<Clock::duration>(cost * (1.0 / IDLE_DRAW_SHARE - 1.0));
    _next_idle_show = Clock::now() + rest;
}
