#pragma once

#include <chrono>

// Keeps the main loop at the display's frame rate. A frame that was drawn
// waits for the vertical retrace when vsync is on, but a frame left out (the
// screen did not change) or a renderer without vsync would come back at
// once: the pacer sleeps away what is left of the frame's slot, so an idle
// game wakes only at the frame rate.
class FramePacer {
public:
    explicit FramePacer(int hertz);
    // Sleeps until the next slot begins; a frame that ran past its slot
    // starts the next one now instead of hurrying to catch up.
    void wait();

private:
    std::chrono::steady_clock::duration _period;
    std::chrono::steady_clock::time_point _next;
};
