#pragma once

#include "puzzle/generator/PuzzleRequest.h"

#include <cstdint>

class TGame;

// Makes the free puzzles the player asks for (New Puzzle, a typed code, NEXT
// after a win) and starts them on the game screen.
class FreePuzzleMaker {
public:
    explicit FreePuzzleMaker(TGame* game) : _game(game) {}

    // Makes the puzzle of `request` and plays it, the game screen shown.
    void make(const PuzzleRequest& request);

    // A request like `request` (kind, size, colours, difficulty) with a new
    // seed.
    static PuzzleRequest another(const PuzzleRequest& request);
    // A seed no one chose: the start of a new series of puzzles.
    static std::uint32_t freshSeed();

private:
    TGame* _game;
};
