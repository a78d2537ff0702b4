/*
 * Builds generated free puzzles from requests and picks a stable background page by hashing a
 * puzzle's label.
 */
#include "puzzle/freeplay/FreePuzzle.h"

#include "puzzle/generator/PuzzleCode.h"
#include "puzzle/generator/PuzzleGenerator.h"

FreePuzzle freePuzzleOf(const PuzzleRequest& request) {
    GeneratedPuzzle made = generatePuzzle(request);
    FreePuzzle puzzle;
    puzzle.code = formatPuzzleCode(request);
    puzzle.title = puzzle.code;
    puzzle.level = std::move(made.level);
    puzzle.request = request;
    return puzzle;
}

std::int32_t freePuzzleBackgroundPage(const FreePuzzle& puzzle, std::int32_t pages) {
    // Zero or one page gives page 0; otherwise the hash modulo pages lies in 0 to pages - 1.
    if (pages <= 1) return 0;
    // FNV-1a over the label: stable across runs and builds.
    std::uint32_t hash = 2166136261u;
    for (const char c : puzzle.label()) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash % static_cast<std::uint32_t>(pages));
}
