#pragma once

#include "puzzle/LevelText.h"
#include "puzzle/generator/PuzzleRequest.h"

#include <cstdint>
#include <string>

// A free-play puzzle made from a request: its picture as a level text (named
// by its puzzle code) and how many line-solver passes it takes.
struct GeneratedPuzzle {
    PuzzleRequest request;
    LevelText level;
    std::int32_t passes = 0;
    // The difficulty its passes give; the requested one unless no picture
    // of that difficulty turned up within the generator's tries.
    PuzzleRequest::Difficulty difficulty = PuzzleRequest::Difficulty::Medium;
};

// Makes the puzzle of a request. Every puzzle it returns has exactly one
// solution, which line logic alone finds (a colour puzzle layer by layer, a
// cell filled on one layer being empty on the others); the same request
// gives the same puzzle on every machine and build. The request's values
// must lie within PuzzleRequest's limits.
GeneratedPuzzle generatePuzzle(const PuzzleRequest& request);

// The difficulty of a puzzle of `width` x `height` cells that line logic
// solves in `passes` passes: larger grids take more passes for the same
// effort.
PuzzleRequest::Difficulty difficultyOfPasses(std::int32_t passes, std::int32_t width,
                                             std::int32_t height);

// The colour number (as in level texts) of a puzzle's n-th colour.
std::int32_t puzzleColorKey(std::int32_t n);

// The level text of a puzzle, as the level files hold it.
std::string encodePuzzleText(const GeneratedPuzzle& puzzle);
