/*
 * Builds and prints the checker's verdict on a level. checkLevel counts the cells of each layer,
 * derives the clues and asks one solver two questions (can line logic solve it, and how many
 * pictures fit), then adds notes. describeLevelCheck turns the result into report text, and
 * levelFilesIn lists the texts to check.
 */
#include "puzzle/LevelCheck.h"

#include "platform/Files.h"
#include "puzzle/CellSkin.h"
#include "puzzle/LevelText.h"

#include <cstdio>

namespace {

std::string hex6(std::int32_t rgb) {
    char text[8];
    // The value is masked to 24 bits so the text never exceeds six digits; for example, 0xBB2211
    // gives "BB2211".
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb) & 0xFFFFFFu);
    return text;
}

// Lines are joined by " | ", and a line with no groups prints as 0, so {{3, 1}, {}} gives "3 1 |
// 0".
std::string cluesText(const std::vector<std::vector<std::int32_t>>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += " | ";
        if (lines[i].empty()) text += "0";
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            if (j > 0) text += ' ';
            text += std::to_string(lines[i][j]);
        }
    }
    return text;
}

std::string layerTitle(const LevelCheck& check, const LevelCheck::Layer& layer) {
    if (!check.isColor) return "picture";
    // Adding '0' undoes the decoder's subtraction of '0', so the quoted character is the one the
    // level text uses for this colour; key 3 shows "3".
    std::string title = "colour " + std::to_string(layer.key) + " \"" +
                        std::string(1, static_cast<char>('0' + layer.key)) + "\"";
    const std::string tile = CellSkin::colorTileName(layer.key);
    if (tile.empty())
        title += " (no tile: default fill, white clues)";
    else
        title += " (" + tile + ", " + hex6(CellSkin::colorRgb(layer.key)) + ")";
    return title;
}

// Any value other than None, One and Several, Undecided included, reads as a search that gave up.
const char* solutionsText(PuzzleSolver::Solutions s) {
    switch (s) {
    case PuzzleSolver::Solutions::None:
        return "none: the clues fit no picture";
    case PuzzleSolver::Solutions::One:
        return "unique";
    case PuzzleSolver::Solutions::Several:
        return "NOT unique: another picture fits the clues";
    default:
        return "undecided: the search gave up";
    }
}

} // namespace

bool LevelCheck::isFair() const {
    return solutions == PuzzleSolver::Solutions::One && lineLogic.solved;
}

LevelCheck checkLevel(const LevelText& level) {
    LevelCheck check;
    check.source = level.source;
    check.name = level.name;
    check.hasName = level.hasName;
    check.isColor = level.isColor;
    check.width = level.width;
    check.height = level.height;
    // One Layer for each distinct value, in the order layerKeys finds them; each Layer counts the
    // cells that hold its key.
    for (std::int32_t key : level.layerKeys()) {
        LevelCheck::Layer layer;
        layer.key = key;
        for (const auto& row : level.cells)
            for (std::int32_t v : row)
                if (v == key) ++layer.cells;
        check.layers.push_back(layer);
    }
    // The report later reads the clue layer at the same index as each of these layers.
    check.clues = PuzzleClues::fromLevel(level);

    PuzzleSolver solver(check.clues);
    check.lineLogic = solver.solveByLines();
    // Both answers come from one solver built on the clues: solveByLines gives the player's route,
    // and countSolutions decides uniqueness.
    check.solutions = solver.countSolutions();

    if (!level.hasName) check.notes.push_back("no \"#n:\" header: the game shows the number");
    // A 12 x 10 level gets this note, because 12 is not a multiple of five.
    if (level.width % 5 != 0 || level.height % 5 != 0)
        check.notes.push_back("size is not a multiple of five: the game pads it with empty cells");
    for (const auto& layer : check.layers)
        if (check.isColor && layer.key >= CellSkin::NUM_COLOR_TILES)
            check.notes.push_back("colour " + std::to_string(layer.key) +
                                  " has no tile of its own");
    return check;
}

std::string describeLevelCheck(const LevelCheck& check) {
    std::string text = check.source;
    text += check.hasName ? " \"" + check.name + "\"" : std::string(" (no name)");
    text += check.isColor ? ": colour, " : ": monochrome, ";
    text += std::to_string(check.width) + " x " + std::to_string(check.height);
    if (check.isColor) text += ", " + std::to_string(check.layers.size()) + " colours";
    text += "\n";

    for (std::size_t i = 0; i < check.layers.size(); ++i) {
        const auto& layer = check.layers[i];
        text += "  " + layerTitle(check, layer) + ", " + std::to_string(layer.cells) + " cells\n";
        text += "    rows:    " + cluesText(check.clues.layers[i].rows) + "\n";
        text += "    columns: " + cluesText(check.clues.layers[i].columns) + "\n";
    }

    text += "  solution: " + std::string(solutionsText(check.solutions)) + "\n";
    const auto& lines = check.lineLogic;
    text += "  line logic: ";
    // solved is tested before contradiction. A level that is neither is reported as stuck, with
    // the passes made and the cells still unknown.
    if (lines.solved) {
        text += "solves it in " + std::to_string(lines.passes) + " passes\n";
    } else if (lines.contradiction) {
        text += "finds the clues contradictory\n";
    } else {
        text += "STUCK after " + std::to_string(lines.passes) + " passes with " +
                std::to_string(lines.unknownCells) + " cells unknown\n";
    }
    for (const auto& note : check.notes)
        text += "  note: " + note + "\n";
    // Notes are printed but never change the verdict, which rests on isFair alone.
    text += check.isFair() ? "  verdict: fair\n" : "  verdict: UNFAIR\n";
    return text;
}

std::vector<std::string> levelFilesIn(const std::string& folder) {
    std::string base = folder;
    // A missing slash is added so names join into paths; an empty folder string stays empty, and
    // names are used as they stand.
    if (!base.empty() && base.back() != '/') base += '/';
    std::vector<std::string> paths;
    for (const std::string& name : platform::listFolder(base)) {
        // Skips names that start with a dot and names ending in .md. Below, a name is also skipped
        // when fileExists rejects the joined path.
        if (name.empty() || name[0] == '.' || name.ends_with(".md")) continue;
        if (platform::fileExists(base + name)) paths.push_back(base + name);
    }
    return paths;
}
