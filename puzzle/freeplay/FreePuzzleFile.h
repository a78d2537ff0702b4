#pragma once

#include "puzzle/freeplay/FreePuzzle.h"

#include <optional>
#include <string>

// A free puzzle read from a file the player chose. Every file the game
// plays outside its levels comes in here, whatever its format: today the
// game's own level text. Problems are reported on standard output and give
// nullopt.
std::optional<FreePuzzle> loadFreePuzzleFile(const std::string& path);

// The name a puzzle file is shown by: its file name without the folders.
std::string puzzleFileTitle(const std::string& path);
