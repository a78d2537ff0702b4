#include "framework/shell/FramePacer.h"

#include <thread>

FramePacer::FramePacer(int hertz)
    : _period(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / (hertz > 0 ? hertz : 60)))),
      _next(std::chrono::steady_clock::now() + _period) {}

void FramePacer::wait() {
    const auto now = std::chrono::steady_clock::now();
    if (now < _next) {
        std::this_thread::sleep_until(_next);
        _next += _period;
    } else {
        _next = now + _period;
    }
}
