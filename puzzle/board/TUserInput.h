#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <array>
#include <cstdint>

class AppMouse;
class FHandler;
class KeyboardEvent;
class Node;
class TBoard;
class TCell;

// Turns the mouse buttons pressed on the board into strokes: a press on a
// cell while no other button is held starts the stroke of that button
// (`lmb_dn`, `rmb_dn`, `mmb_dn` with the cell), its release ends it
// (`lmb_up` ... with no sender). A second button, or Esc, cancels the
// running stroke (`cancel`); no end event follows.
class TUserInput : public ObjectFree {
public:
    static constexpr std::int32_t ESC = 27;

    // The board's input, listening to its mouse-down event; the board hands
    // it to the tools it builds.
    static TUserInput* create(TBoard* board);
    void teardown() override;

    std::int32_t onMouseDn(AppMouse* mouse);
    std::int32_t onMouseUp(AppMouse* mouse);
    std::int32_t onKeyDn(KeyboardEvent* key, FEvent* event);
    void _cancel_input();
    // 1 while a stroke of any button runs.
    std::int32_t isStrokeRunning() const;

    TBoard* _board = nullptr;
    Binding _eh_mdn;
    Binding _ex_mup;
    Binding _ex_keydn;
    std::array<std::int32_t, 3> _flags{};
    std::array<std::int32_t, 3> _buttons{};
    std::int32_t _c_mbd = 0;
    Event<void> cancel{"stroke cancel"};
    // Presses carry the cell under the pointer (or nothing), releases nothing.
    Event<TCell> lmb_dn{"lmb dn"}, rmb_dn{"rmb dn"}, mmb_dn{"mmb dn"};
    Event<void> lmb_up{"lmb up"}, rmb_up{"rmb up"}, mmb_up{"mmb up"};
    std::array<Event<TCell>*, 3> _amdn{};
    std::array<Event<void>*, 3> _amup{};

private:
    // The top of the board's node chain: releases and keys are heard there.
    static Node* rootNode(TBoard* board);
};

using PoolOfTUserInput = Pool<TUserInput>;
