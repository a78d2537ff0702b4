#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>

// What GameEvents::level_button carries: the level the player chose (1..60
// monochrome, 1001..1100 colour). A level button holds one and raises it;
// the game controller starts that level when it can be played.
class LevelChoice final : public ObjectFree {
public:
    explicit LevelChoice(std::int32_t chosen = 0) : level(chosen) { _isExist = 1; }

    std::int32_t level = 0;

protected:
    // Held by value by whoever raises it: nothing to give back.
    void teardown() override {}
};
