/*
 * Declares the measuring tool, pooled like the other tools: isEnabled is 1 while the begin handler
 * is attached and isInStroke while the end handler is, and Enable and Disable return the tool
 * itself.
 */
#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FEvent;
class FHandler;
class TBoard;
class TCell;
class THintLength;

// The measuring tool: a stroke only shows its running numbers; nothing on
// the board changes.
class TToolLine : public ObjectFree {
public:
    static constexpr std::int32_t COLOR = 0x88EE77;

    static TToolLine* create(TBoard* board, std::int32_t colour = COLOR);
    void teardown() override;

    TToolLine* Enable(Event<TCell>* start, Event<void>* end);
    TToolLine* Disable();
    std::int32_t isEnabled() const;
    std::int32_t isInStroke() const;

    std::int32_t onBegin(TCell* cell);
    std::int32_t onEnd();
    std::int32_t onCancel();
    void clear();

    Binding _eh_begin;
    Binding _eh_end;
    Binding _eh_cancel;
    THintLength* _hint = nullptr;
    std::int32_t _isDisable = 0;
};

using PoolOfTToolLine = Pool<TToolLine>;
