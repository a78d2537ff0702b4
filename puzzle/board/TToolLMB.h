#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class TBoard;
class TToolEmpty;
class TToolFilled;
class TToolLine;
class TUserInput;

// The left button's tool: fill (the default), remove or measure. Switching
// during a stroke lets the stroke finish with the tool it began with.
class TToolLMB : public ObjectFree {
public:
    // The tools work on `board` and its input.
    static TToolLMB* create(TBoard* board);
    void teardown() override;

    // Bound to the sidebar's tool switch (on = fill, off = remove).
    std::int32_t onFill();
    std::int32_t onEmpty();
    std::int32_t onRuler();

    // What a left-button stroke does now: fill cells, or cross them out.
    bool fills() const;
    bool crosses() const;

    TUserInput* _input = nullptr;
    TToolFilled* _fill = nullptr;
    TToolEmpty* _cross = nullptr;
    TToolLine* _ruler = nullptr;
};

using PoolOfTToolLMB = Pool<TToolLMB>;
