#pragma once

#include "puzzle/freeplay/ImportProblem.h"

#include <cstdint>
#include <optional>
#include <vector>

struct PuzzleClues;

// Whether a player can play a puzzle given by its clues alone: some picture
// fits them, only one does, and line logic finds it (the same solver the
// level checker uses). Clues that do not fit their lines must be refused
// before: the solver expects each clue to fit.
struct ClueSolution {
    // CluesDoNotFit (no picture fits), NotUnique or NotLineSolvable; nothing
    // when the puzzle is fair.
    std::optional<ImportProblem> problem;
    // The picture when it is fair: cells[y][x] is the index of the cell's
    // layer in `clues.layers` (0 for a monochrome puzzle), or LevelText::EMPTY.
    std::vector<std::vector<std::int32_t>> cells;
};

ClueSolution solveClues(const PuzzleClues& clues);
