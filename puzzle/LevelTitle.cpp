/*
 * Builds the title the player sees: numbers above FIRST_COLOR_LEVEL drop that offset and take the
 * colour prefix (1005 gives "Color level 5"), and an empty name adds nothing.
 */
#include "puzzle/LevelTitle.h"

namespace level_title {

bool isColorLevel(std::int32_t level) {
    return level > FIRST_COLOR_LEVEL;
}

std::int32_t shownNumber(std::int32_t level) {
    return isColorLevel(level) ? level - FIRST_COLOR_LEVEL : level;
}

std::string title(std::int32_t level, const std::string& name) {
    std::string text = isColorLevel(level) ? "Color level " : "Level ";
    text += std::to_string(shownNumber(level));
    if (!name.empty()) text += ": " + name;
    return text;
}

} // namespace level_title
