#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FEvent;
class FHandler;
class PArray;
class TBoard;
class TCell;
class THintLength;
class TSprite;

namespace platform {
class Image;
}

// A tool that marks the cells of a stroke: while the button is held a
// translucent preview covers the stroke's cells; on release every cell of
// the stroke that is still closed is judged at once and opens one after
// another, until a mistake loses the level: the cells after it stay closed. The fill and remove
// tools differ only in what they mark.
//
// States: disabled (nothing attached), ready (`_eh_begin` on the start
// event), stroke (`_eh_end` on the end event as well).
class MarkingTool : public ObjectFree {
public:
    static constexpr float MARK_DURATION = 0.16f;

    // Listens to `start` for strokes that end on `end`.
    MarkingTool* Enable(Event<TCell>* start, Event<void>* end);
    // Stops listening; during a stroke, once the stroke is over.
    MarkingTool* Disable();
    std::int32_t isEnabled() const;
    std::int32_t isInStroke() const;

    std::int32_t onBegin(TCell* cell);
    std::int32_t onMove();
    std::int32_t onLine(PArray* cells);
    std::int32_t onEnd();
    std::int32_t onCancel();
    std::int32_t onTweenEnd(TCell* cell);
    void _draw();
    void _clear();

    void teardown() override;

    Binding _eh_begin;
    TBoard* _board = nullptr;
    Binding _eh_end;
    Binding _eh_cancel;
    Binding _eh_move;
    Binding _eh_line;
    THintLength* _hint = nullptr;
    TCell* _first_cell = nullptr;
    PArray* _cells = nullptr;
    PArray* _marks = nullptr;
    std::int32_t _isDisable = 0;

protected:
    // The tool works on `board`: its cells, its pointer and its input.
    void init(TBoard* board, std::int32_t colour);
    // CheckFilled / CheckNone at the release.
    virtual void judge(TCell* cell) = 0;
    // MarkFilled / MarkNone when the cell's animation ends.
    virtual void mark(TCell* cell) = 0;
    virtual platform::Image* previewImage(const TCell* cell) const = 0;
    virtual void pushToPool() = 0;
};

// Fills cells (the left button's default tool).
class TToolFilled : public MarkingTool {
public:
    static constexpr std::int32_t COLOR = 0xEEEE34;

    static TToolFilled* create(TBoard* board);
    // Opens one cell as a fill stroke does, after `delay` seconds (fairies).
    void OpenCell(TCell* cell, float delay);

protected:
    void judge(TCell* cell) override;
    void mark(TCell* cell) override;
    platform::Image* previewImage(const TCell* cell) const override;
    void pushToPool() override;
};

// Marks cells empty (the right button, and the left one when switched).
class TToolEmpty : public MarkingTool {
public:
    static constexpr std::int32_t COLOR = 0xDDDDDD;

    static TToolEmpty* create(TBoard* board);

    platform::Image* _img = nullptr;

protected:
    void judge(TCell* cell) override;
    void mark(TCell* cell) override;
    platform::Image* previewImage(const TCell* cell) const override;
    void pushToPool() override;
};

using PoolOfTToolFilled = Pool<TToolFilled>;
using PoolOfTToolEmpty = Pool<TToolEmpty>;
