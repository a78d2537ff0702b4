#pragma once

#include "platform/Pixmap.h"
#include "tools/levelsheet/LevelEntry.h"

#include <vector>

// The contact sheet: every level's solution drawn cell by cell, monochrome
// levels first and colour levels after them, ten to a row (so each row is
// half a tab of the level selection). Above each picture stand its number,
// its difficulty and its name; picture cells are dark for monochrome levels
// and take their colour-table colour in colour levels.
platform::Pixmap drawContactSheet(const std::vector<LevelEntry>& entries);
