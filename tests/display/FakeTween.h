#pragma once

#include "framework/display/ShowHideTween.h"
#include "framework/events/FEvent.h"

// A show/hide animation driven by hand: it counts starts and stops and ends
// when finish() is called.
class FakeTween : public ShowHideTween {
public:
    void startTween() override {
        if (running) return;
        running = true;
        ++starts;
    }
    void stopTween() override {
        if (!running) return;
        running = false;
        ++stops;
    }
    bool tweenRunning() override { return running; }
    void keepAfterEnd() override { kept = true; }
    void addEndHandler(FHandler* handler) override { ends.add(handler); }
    void releaseTween() override {
        released = true;
        ends.clear();
    }
    void finish() {
        running = false;
        ends.raise(this);
    }

    FEvent ends{"fake tween ends"};
    bool running = false, kept = false, released = false;
    int starts = 0, stops = 0;
};
