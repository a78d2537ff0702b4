#pragma once

#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/freeplay/ImportedPuzzle.h"

#include <optional>
#include <string>

// A free puzzle read from a file the player chose. Every file the game
// plays outside its levels comes in here, whatever its format: a .non file,
// or the game's own level text under any other name. The file must make a
// fair puzzle (one picture, found line by line, on the board); when it does
// not, the reason goes to standard output and the result is nullopt.
std::optional<FreePuzzle> loadFreePuzzleFile(const std::string& path);

// The free puzzle of an imported file: its picture, title, file and the key
// its best stars are kept under.
FreePuzzle freePuzzleOf(const ImportedPuzzle& imported, const std::string& path);

// The name a puzzle file is shown by: its file name without the folders.
std::string puzzleFileTitle(const std::string& path);
