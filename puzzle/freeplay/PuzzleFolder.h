#pragma once

#include "puzzle/freeplay/ImportedPuzzle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The player's own puzzles: the folder "puzzles/" in the game's data folder.
// It takes .non files and the game's level texts as .level files (see
// puzzleFileType); other files are passed over.
struct PuzzleFileEntry {
    std::string name;      // the file name, without the folder
    std::int64_t size = 0; // bytes; 0 for something that is not a regular file
    ImportResult result;   // the puzzle, or why it cannot be played
};

// At most this many puzzle files are listed; the rest, by name, are not.
constexpr std::size_t MAX_LISTED_PUZZLE_FILES = 300;

// "<data folder>puzzles/" (`dataFolder` ends with '/').
std::string puzzlesFolderIn(const std::string& dataFolder);

// The entries of `folder` (ending with '/') named like puzzle files, sorted
// by name, each read and checked; an empty list when the folder is missing.
// Nothing is followed out of the folder: a link is listed with its reason
// and not opened, and so is a folder, a pipe or a device named like a puzzle.
// A file that cannot be read or played never stops the others.
std::vector<PuzzleFileEntry> listPuzzleFolder(const std::string& folder);
