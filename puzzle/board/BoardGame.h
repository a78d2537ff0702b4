#pragma once

#include "framework/events/Event.h"

#include <cstdint>

class TCell;
class TweenMaker;

// The game controller as the board and its tools see it: the per-level
// events that cells raise and the board listens to, the tween makers the
// board's animations run on (both drop their tweens when the game ends a
// level), and the score figures the level-complete event carries.
class BoardGame {
public:
    virtual ~BoardGame() = default;

    // Raised by a cell with itself as sender when it opens correctly.
    virtual Event<TCell>* correctEvent() = 0;
    // Raised by a cell with itself as sender when a player's action was wrong.
    virtual Event<TCell>* wrongEvent() = 0;
    // Raised when the level is lost. Generic on purpose: each game raises it
    // with itself, and the board only needs to hear it.
    virtual FEvent* failedEvent() = 0;
    // The game's first and second tween makers.
    virtual TweenMaker* tweener() = 0;
    virtual TweenMaker* tweener2() = 0;
    // The level in play and the stars the star bar still holds.
    virtual std::int32_t levelNumber() const = 0;
    virtual std::int32_t starsLeft() const = 0;
};
