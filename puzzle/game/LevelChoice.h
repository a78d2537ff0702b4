#pragma once

#include <cstdint>

// The sender of the level-button event as the game controller reads it: the
// level the clicked button stands for. The level buttons of the level
// selection implement it.
class LevelChoice {
public:
    virtual ~LevelChoice() = default;
    virtual std::int32_t chosenLevel() const = 0;
};
