#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class BitmapFont;
class FHandler;
class PArray;
class TCell;
class TTextField;

// The running numbers of a stroke: from its first cell along the row or the
// column towards the mouse (whichever the mouse is further along; the column
// on a tie), the cells of the selected layer numbered 1, 2, 3 ... Each time
// the covered cells change, `line` is raised with them (a weak array that
// lives for the raise).
class THintLength : public ObjectFree {
public:
    static THintLength* create(BitmapFont* font, std::int32_t colour, FEvent* refresh);
    void teardown() override;

    void start(TCell* cell);
    void stop();
    std::int32_t onUpdate();
    // A number on a cell, in the board's hint layer.
    TTextField* _hint_fld(std::int32_t number, const TCell* cell);

    std::int32_t _color = 0xFFFFFF;
    BitmapFont* _font = nullptr;
    // Generic on purpose: the hint follows whatever event moves it (the
    // board's mouse moves).
    FEvent* _refresh = nullptr;
    Binding _eh_update;
    PArray* _hints = nullptr;
    TCell* _first_cell = nullptr;
    std::int32_t _last_ix = 0;
    std::int32_t _last_iy = 0;
    Event<PArray> line{"stroke line"};
};

using PoolOfTHintLength = Pool<THintLength>;
