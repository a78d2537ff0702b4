#pragma once

#include <chrono>

// Keeps the main loop at the display's frame rate and the drawing of an idle
// screen light.
//
// A frame that was drawn waits for the vertical retrace when vsync is on,
// but a frame left out (the screen did not change) or a renderer without
// vsync would come back at once: the pacer sleeps away what is left of the
// frame's slot, so the loop wakes only at the frame rate.
//
// While nobody touches the game, its ambient animations (sparkles, water,
// lantern glow) are shown only as often as keeps their drawing within a
// share of the time: on a GPU that is every frame; on a renderer without
// one, where a frame costs tens of milliseconds, fewer frames instead of a
// busy core. Input brings every frame back at once.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // The share of the time an idle screen may spend drawing.
    static constexpr double IDLE_DRAW_SHARE = 0.25;

    explicit FramePacer(int hertz);
    // Sleeps until the next slot begins; a frame that ran past its slot
    // starts the next one now instead of hurrying to catch up.
    void wait();
    // Whether this frame is shown; `idle` when nobody touched the game for
    // a while.
    bool mayShow(bool idle) const;
    // A frame was shown, taking `cost` to draw and show.
    void shown(Clock::duration cost);

private:
    Clock::duration _period;
    Clock::time_point _next;
    // An idle screen shows its next frame from then on.
    Clock::time_point _next_idle_show;
};
