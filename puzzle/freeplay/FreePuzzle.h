#pragma once

#include "puzzle/LevelText.h"
#include "puzzle/generator/PuzzleRequest.h"

#include <cstdint>
#include <optional>
#include <string>

// A puzzle played outside the numbered levels: one the generator made from
// a puzzle code, or one read from a file. It never counts towards the
// profile's level stars and never becomes the saved unfinished level.
struct FreePuzzle {
    // The puzzle code ("M10x10-E-7KQ2P9"); empty for a puzzle from a file.
    std::string code;
    // The file the puzzle came from; empty for a generated puzzle.
    std::string file;
    // What the player sees as the puzzle's name.
    std::string title;
    // What free-play progress keeps a puzzle from a file's best stars under
    // (ImportedPuzzle::key); empty for a generated puzzle.
    std::string key;
    LevelText level;
    // What the puzzle was made from: NEXT after a win asks for another one
    // like it. None for a puzzle from a file.
    std::optional<PuzzleRequest> request;

    // What names the puzzle to the player and to the progress file: the code,
    // or the file name.
    const std::string& label() const { return code.empty() ? file : code; }
};

// The generated puzzle of a request, ready to play.
FreePuzzle freePuzzleOf(const PuzzleRequest& request);

// The background page ("bgn_0" .. "bgn_7") of a free puzzle: picked from its
// label, so the same puzzle always shows the same picture.
std::int32_t freePuzzleBackgroundPage(const FreePuzzle& puzzle, std::int32_t pages);
