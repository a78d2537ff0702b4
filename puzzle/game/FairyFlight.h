#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>

class BarHints;
class BTween;
class FEvent;
class SpriteTail;
class TCell;
class TSprite;

// One fairy on her way from the fairy button to a closed picture cell,
// leaving a sparkle trail; the cell opens when she arrives. Dropped (the
// cell stays closed) when the level resets or is lost on the way.
class FairyFlight : public ObjectFree {
public:
    FairyFlight(BarHints* bar, TCell* target) : cell(target), _bar(bar) {}
    ~FairyFlight() override;

    // Starts the flight from screen point (x0, y0) to (x1, y1).
    void start(float x0, float y0, float x1, float y1);
    std::int32_t onEnd(ObjectFree* sender, FEvent* event);
    std::int32_t onTweenFree(ObjectFree* sender, FEvent* event);
    // Takes the fairy and her trail off the screen.
    void drop();

    TCell* cell = nullptr;

private:
    BarHints* _bar;
    TSprite* _fairy = nullptr;
    BTween* _tween = nullptr;
    SpriteTail* _tail = nullptr;
};
