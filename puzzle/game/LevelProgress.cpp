/*
 * Picks the level after a win from any LevelProgress, and implements LevelProgress over a star
 * table merged with scores noted during the run. Each star question maps a level number to a table
 * index, monochrome levels first, then colour. It takes the larger of the stored and the noted
 * count.
 */
#include "puzzle/game/LevelProgress.h"

#include <algorithm>

namespace {

constexpr std::int32_t LAST_LEVEL = 1100;
constexpr std::int32_t MAX_STARS = 3;

} // namespace

std::int32_t nextLevelAfterWin(std::int32_t next_level, const LevelProgress& progress) {
    // With every level at three stars, play steps on by one. Past LAST_LEVEL it goes back to 1.
    // From the gap after the last monochrome level it goes to one past getFirstColorLevel.
    if (progress.isAllLevelsCompleted()) {
        std::int32_t n = next_level + 1;
        if (n > LAST_LEVEL)
            n = 1;
        else if (n > progress.getLastMonoLevel() && n < progress.getFirstColorLevel())
            n = progress.getFirstColorLevel() + 1;
        return n;
    }
    // Otherwise the first level with no star; when the shown set is all passed, the first level
    // short of three stars instead.
    if (progress.isLevelsPass()) return progress.getFirstUncompletedLevel();
    return progress.getFirstUnpassedLevel();
}

std::int32_t StarTableProgress::indexOf(std::int32_t level) {
    // Example: level 60 is index 59 and level FIRST_COLOR_LEVEL + 1 is index 60. Any other number,
    // FIRST_COLOR_LEVEL itself included, gives -1.
    if (level >= 1 && level <= NUM_MONO_LEVELS) return level - 1;
    if (level > FIRST_COLOR_LEVEL && level <= FIRST_COLOR_LEVEL + NUM_COLOR_LEVELS)
        return level - FIRST_COLOR_LEVEL - 1 + NUM_MONO_LEVELS;
    return -1;
}

std::int32_t StarTableProgress::starsOf(std::int32_t level) const {
    const std::int32_t index = indexOf(level);
    if (index < 0) return 0;
    const auto i = static_cast<std::size_t>(index);
    // No table, or one shorter than the index, counts as no star; _noted is sized for every valid
    // index.
    const std::int32_t stored = _stars && i < _stars->size() ? (*_stars)[i] : 0;
    return std::max(stored, _noted[i]);
}

void StarTableProgress::noteScore(std::int32_t level, std::int32_t stars) {
    const std::int32_t index = indexOf(level);
    if (index >= 0) {
        auto& noted = _noted[static_cast<std::size_t>(index)];
        // Only raises the count: a lower later score leaves the best in place.
        noted = std::max(noted, stars);
    }
}

std::int32_t StarTableProgress::allAtLeast(std::int32_t stars, bool colour_set) const {
    const std::int32_t first = colour_set ? FIRST_COLOR_LEVEL + 1 : 1;
    const std::int32_t count = colour_set ? NUM_COLOR_LEVELS : NUM_MONO_LEVELS;
    for (std::int32_t level = first; level < first + count; ++level)
        if (starsOf(level) < stars) return 0;
    return 1;
}

std::int32_t StarTableProgress::isAllLevelsCompleted() const {
    return allAtLeast(MAX_STARS, false) && allAtLeast(MAX_STARS, true);
}

std::int32_t StarTableProgress::isLevelsPass() const {
    return allAtLeast(1, _colored != 0);
}

std::int32_t StarTableProgress::firstBelow(std::int32_t limit) const {
    // The shown set is searched first, then the other.
    for (const bool colour_set : {_colored != 0, _colored == 0}) {
        const std::int32_t first = colour_set ? FIRST_COLOR_LEVEL + 1 : 1;
        const std::int32_t count = colour_set ? NUM_COLOR_LEVELS : NUM_MONO_LEVELS;
        for (std::int32_t level = first; level < first + count; ++level)
            if (starsOf(level) < limit) return level;
    }
    // 1 when every level of both sets reaches the limit.
    return 1;
}

std::int32_t StarTableProgress::getFirstUncompletedLevel() const {
    return firstBelow(MAX_STARS);
}

std::int32_t StarTableProgress::getFirstUnpassedLevel() const {
    return firstBelow(1);
}

void StarTableProgress::selectLevel(std::int32_t index) {
    // `index` is the level number less one, so index FIRST_COLOR_LEVEL is level FIRST_COLOR_LEVEL
    // + 1, the first colour level indexOf counts.
    _colored = index >= FIRST_COLOR_LEVEL ? 1 : 0;
    _selected = index + 1;
}
