#include "puzzle/freeplay/ClueSolution.h"

#include "puzzle/LevelText.h"
#include "puzzle/PuzzleSolver.h"

namespace {

// Trials the search may make to tell "not unique" from "not solvable by
// line logic". A puzzle that line logic finishes needs none; past this the
// file is refused as not line-solvable, which it is either way.
constexpr std::int32_t MAX_GUESSES = 2000;

} // namespace

ClueSolution solveClues(const PuzzleClues& clues) {
    using Kind = ImportProblem::Kind;
    ClueSolution result;
    PuzzleSolver solver(clues);
    const PuzzleSolver::LineLogic lines = solver.solveByLines();
    if (lines.contradiction) {
        result.problem =
            ImportProblem::at(Kind::CluesDoNotFit, 0, "no picture fits the clues together");
        return result;
    }
    if (!lines.solved) {
        switch (solver.countSolutions(MAX_GUESSES)) {
        case PuzzleSolver::Solutions::None:
            result.problem =
                ImportProblem::at(Kind::CluesDoNotFit, 0, "no picture fits the clues together");
            break;
        case PuzzleSolver::Solutions::Several:
            result.problem =
                ImportProblem::at(Kind::NotUnique, 0, "more than one picture fits the clues");
            break;
        default:
            result.problem =
                ImportProblem::at(Kind::NotLineSolvable, 0,
                                  "line logic alone leaves " + std::to_string(lines.unknownCells) +
                                      " cells open; it cannot be solved one line at a time");
            break;
        }
        return result;
    }
    // Every cell known and every line agreeing with its clue: the one picture.
    const auto layers = static_cast<std::int32_t>(clues.layers.size());
    result.cells.assign(
        static_cast<std::size_t>(clues.height),
        std::vector<std::int32_t>(static_cast<std::size_t>(clues.width), LevelText::EMPTY));
    for (std::int32_t layer = 0; layer < layers; ++layer)
        for (std::int32_t y = 0; y < clues.height; ++y)
            for (std::int32_t x = 0; x < clues.width; ++x)
                if (solver.valueAt(layer, x, y) == 1) result.cells[y][x] = layer;
    return result;
}
