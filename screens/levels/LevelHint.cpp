/*
 * Builds the two lines of a level button's pop-up hint from the level's facts, whether the level
 * is open and its best star count. readLevelFacts fills those facts from the level's text, leaving
 * the name empty and the size 0 x 0 when the text cannot be read.
 */
#include "screens/levels/LevelHint.h"

#include "puzzle/LevelText.h"
#include "puzzle/LevelTitle.h"

namespace {

const std::string DOT = " \u00B7 ";
const std::string TIMES = " \u00D7 ";

std::string bestScore(std::int32_t stars) {
    if (stars <= 0) return "Not won yet";
    return "Best: " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
}

} // namespace

LevelHintText levelHintText(const LevelFacts& facts, bool open, std::int32_t stars) {
    const std::int32_t shown = level_title::shownNumber(facts.level);
    std::string caption = std::to_string(shown);
    if (open && !facts.name.empty()) caption += DOT + facts.name;
    if (facts.width > 0 && facts.height > 0)
        caption += DOT + std::to_string(facts.width) + TIMES + std::to_string(facts.height);
    if (open) return {caption, bestScore(stars)};
    const std::string opener =
        shown > 1 ? "Win level " + std::to_string(shown - 1) + " to open it" : "Locked";
    return {caption, opener};
}

LevelFacts readLevelFacts(std::int32_t level) {
    LevelFacts facts;
    facts.level = level;
    if (const auto text = loadLevelText(level)) {
        facts.name = text->name;
        facts.width = text->width;
        facts.height = text->height;
    }
    return facts;
}
