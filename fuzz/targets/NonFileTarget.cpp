/*
 * Fuzz target for the nonogram text format. It checks that what readNonFile returns is well
 * formed, then that a playable import fits the board, is monochrome and is solved by line logic
 * alone. std::abort marks a broken rule for the fuzzer.
 */
#include "fuzz/targets/FuzzTargets.h"
#include "puzzle/PuzzleSolver.h"
#include "puzzle/freeplay/ImportedPuzzle.h"
#include "puzzle/freeplay/NonFile.h"

#include <cstdlib>
#include <variant>

namespace fuzz_targets {

void nonFile(std::span<const std::uint8_t> bytes) {
    const auto read = readNonFile(bytes);
    // `read` holds either a NonPuzzle or an ImportProblem.
    if (const auto* non = std::get_if<NonPuzzle>(&read)) {
        // What reads has a clue per line and a goal that covers the grid.
        if (non->rows.size() != static_cast<std::size_t>(non->height) ||
            non->columns.size() != static_cast<std::size_t>(non->width))
            std::abort();
        // A goal, when present, has width × height cells: 5 × 4 needs 20.
        if (non->goal && non->goal->size() != static_cast<std::size_t>(non->width) * non->height)
            std::abort();
    } else if (const auto& problem = std::get<ImportProblem>(read);
               problem.line > 0 && !problem.text.starts_with("line ")) {
        // A problem tied to a line must say so at the start of its text.
        std::abort();
    }

    // The import reads the same bytes on its own, apart from the read above.
    const ImportResult result = importNonFile("fuzz.non", bytes);
    if (!result.playable()) {
        // A refused import must always carry a reason.
        if (result.problem.text.empty()) std::abort();
        return;
    }
    // A playable puzzle fits the board, and line logic alone solves it.
    const LevelText& level = result.puzzle->level;
    if (level.width < 1 || level.width > LevelText::MAX_COLS || level.height < 1 ||
        level.height > LevelText::MAX_ROWS || level.isColor)
        std::abort();
    // The grid has one row per line of height, each exactly width cells long.
    if (level.cells.size() != static_cast<std::size_t>(level.height)) std::abort();
    for (const auto& row : level.cells)
        if (row.size() != static_cast<std::size_t>(level.width)) std::abort();
    // A monochrome puzzle has exactly the one mono layer.
    if (level.layerKeys() != std::vector<std::int32_t>{LevelText::MONO_LAYER}) std::abort();
    PuzzleSolver solver(PuzzleClues::fromLevel(level));
    // Only puzzles that line logic solves count as playable here.
    if (!solver.solveByLines().solved) std::abort();
    // The title is held to the import limit.
    if (result.puzzle->title.size() > MAX_IMPORTED_TITLE_BYTES) std::abort();
}

} // namespace fuzz_targets
