#pragma once

#include "puzzle/LevelCheck.h"
#include "puzzle/LevelText.h"

#include <cstdint>
#include <string>
#include <vector>

// One level text of the folder with what the checker found out about it.
struct LevelEntry {
    std::string fileName;    // "0001"
    std::int32_t number = 0; // the file name read as a number; -1 when it is none
    LevelText text;
    LevelCheck check;

    // "monochrome" or the number of colours.
    std::string colourText() const;
    // The line-solver passes of a fair level; "unfair" otherwise.
    std::string difficultyText() const;
};

// Every level text in `folder` that decodes, in the order of their numbers
// (names that are no number last, by name). Texts that cannot be decoded are
// reported on standard output and left out.
std::vector<LevelEntry> loadLevelEntries(const std::string& folder);
