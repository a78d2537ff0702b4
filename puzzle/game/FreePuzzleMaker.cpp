#include "puzzle/game/FreePuzzleMaker.h"

#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/TGame.h"

#include <random>

void FreePuzzleMaker::make(const PuzzleRequest& request) {
    const FreePuzzle puzzle = freePuzzleOf(request);
    _game->show.raise();
    _game->playFreePuzzle(puzzle);
}

PuzzleRequest FreePuzzleMaker::another(const PuzzleRequest& request) {
    PuzzleRequest next = request;
    next.seed = freshSeed();
    if (next.seed == request.seed) next.seed = (request.seed + 1) % PuzzleRequest::SEED_LIMIT;
    return next;
}

std::uint32_t FreePuzzleMaker::freshSeed() {
    static std::mt19937 engine{std::random_device{}()};
    return static_cast<std::uint32_t>(engine()) % PuzzleRequest::SEED_LIMIT;
}
