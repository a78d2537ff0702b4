#pragma once

#include <cstdint>
#include <string>

// The pop-up hint of a level button: the level's number as its button shows
// it, its name and size, and the best score or how the level opens. A locked
// level keeps its name to itself: the name gives its picture away.
struct LevelHintText {
    std::string caption;
    std::string detail;
    bool operator==(const LevelHintText&) const = default;
};

struct LevelFacts {
    std::int32_t level = 0;
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

LevelHintText levelHintText(const LevelFacts& facts, bool open, std::int32_t stars);

// The name and size of a level from its text (name empty and size 0 x 0 when
// the text cannot be read).
LevelFacts readLevelFacts(std::int32_t level);
