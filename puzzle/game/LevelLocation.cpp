/*
 * Maps level identifiers to pages and slots of twenty, with colour identifiers counted from
 * FIRST_COLOR_LEVEL and placed from page 3 on.
 */
#include "puzzle/game/LevelLocation.h"

#include "puzzle/LevelTitle.h"

namespace {
constexpr std::int32_t FIRST_COLOR_LEVEL = level_title::FIRST_COLOR_LEVEL;
constexpr std::int32_t LEVELS_PER_PAGE = 20;
// The monochrome levels fill pages 0..2.
constexpr std::int32_t FIRST_COLOR_PAGE = 3;
} // namespace

LevelLocation levelLocation(std::int32_t level) {
    // Example: 45 gives page 2, slot 5.
    if (level < FIRST_COLOR_LEVEL) return {level / LEVELS_PER_PAGE, level % LEVELS_PER_PAGE};
    const std::int32_t index = level - FIRST_COLOR_LEVEL;
    // Example: FIRST_COLOR_LEVEL + 45 gives index 45, page 2 + 3 = 5, slot 5.
    return {index / LEVELS_PER_PAGE + FIRST_COLOR_PAGE, index % LEVELS_PER_PAGE};
}

std::int32_t backgroundPageOf(std::int32_t level_number) {
    // Level numbers start at 1, hence the minus one. Example: level 20 is identifier 19, page 0;
    // level 21 is page 1.
    return levelLocation(level_number - 1).page;
}
