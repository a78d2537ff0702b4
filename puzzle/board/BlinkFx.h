#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class BTween;
class FEvent;
class FHandler;
class Period;
class TBoard;
class TCell;
namespace platform {
class Image;
}

// The glint that runs over the solved part of the picture every few
// seconds: diagonal by diagonal, from the bottom-left corner to the top-right
// one, each open picture cell lights up with the frames of "blink". A board
// without open picture cells just waits for the next try.
class BlinkFx : public ObjectFree {
public:
    // Milliseconds between two sweeps, chosen at random in this range.
    static constexpr std::int32_t min_period = 3000;
    static constexpr std::int32_t max_period = 7000;
    // Pause between two diagonals of a sweep and the life of one glint.
    static constexpr float STEP_SEC = 0.0205f;
    static constexpr float GLINT_SEC = 0.52f;
    static constexpr float GLINT_ALPHA = 0.0777f;

    // Made by the board's create(); ticks on the board's update event, the
    // first try a quarter of a second from now.
    static BlinkFx* create(TBoard* board);
    void teardown() override;

    // Looks for the first diagonal with an open picture cell and starts a
    // sweep there, or waits another 3 to 7 seconds.
    std::int32_t onTick();
    // Lights the next diagonal and waits a moment, until the sweep is over.
    std::int32_t onNext();
    // Lights every open picture cell of the diagonal that starts at column
    // `i` of the bottom row and climbs to the upper left.
    void blinkCellsFrom(std::int32_t i);
    // Whether a sweep is under way (a diagonal step is being waited for).
    bool isSweeping() const { return _wait != nullptr; }
    // The wait chosen before the next try, in milliseconds; 0 while none is
    // waited for.
    std::int32_t nextTryWaitMs() const;

    platform::Image* _image = nullptr;
    Period* _period = nullptr;
    Binding _eh_tick;
    std::int32_t _ix = 0;

private:
    // The picture cell at (x, y) on any layer when it is open.
    TCell* openPictureCellAt(std::int32_t x, std::int32_t y) const;
    void glint(TCell* cell);
    void waitRandomPeriod();
    std::int32_t onWaitFree(BTween* wait);

    TBoard* _board = nullptr;
    // The pause before the next diagonal, while a sweep runs.
    BTween* _wait = nullptr;
};

using PoolOfBlinkFx = Pool<BlinkFx>;
