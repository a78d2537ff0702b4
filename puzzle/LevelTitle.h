#pragma once

#include <cstdint>
#include <string>

// How a level is named to the player. Colour levels are numbered 1001 and up
// inside the game but shown as 1, 2, ... of their own set, as their buttons
// show them.
namespace level_title {

// Numbers above this one are colour levels.
constexpr std::int32_t FIRST_COLOR_LEVEL = 1000;

bool isColorLevel(std::int32_t level);
// The number the player sees: 1005 is shown as 5.
std::int32_t shownNumber(std::int32_t level);
// "Level 12: Dragon", "Color level 5: Parrot"; without a name only
// "Level 12".
std::string title(std::int32_t level, const std::string& name);

} // namespace level_title
