#pragma once

#include "tools/levelsheet/LevelEntry.h"

#include <string>
#include <vector>

// The level table in Markdown: one table per kind of level (number, name,
// size, colours, difficulty), then the lowest, highest and mean difficulty of
// each selection tab of twenty levels. `command` is the line that regenerates
// the file, quoted in its introduction.
std::string levelTableMarkdown(const std::vector<LevelEntry>& entries, const std::string& command);
