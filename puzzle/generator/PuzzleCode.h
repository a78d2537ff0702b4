#pragma once

#include "puzzle/generator/PuzzleRequest.h"

#include <optional>
#include <string>
#include <string_view>

// Puzzle codes: the short text a player shares to play the same free-play
// puzzle, e.g. "C15x10-6H-7KQ2P9" (colour, 15 x 10, six colours, hard) or
// "M20x15-E-0A1B2C" (monochrome, easy). The last part is the seed in six
// letters of the alphabet 0-9 A-Z without I, L, O and U.
std::string formatPuzzleCode(const PuzzleRequest& request);

// Reads a code typed or pasted by a player: letters in either case,
// surrounding spaces ignored. A code that is not one gives nullopt and a
// message for the player in `error`.
std::optional<PuzzleRequest> parsePuzzleCode(std::string_view code, std::string& error);
