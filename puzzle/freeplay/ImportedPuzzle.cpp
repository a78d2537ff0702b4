/*
 * Turns the bytes of a .non file or a level-text file into an ImportedPuzzle, or into an
 * ImportProblem saying why it cannot be played. A .non file is parsed, its clues are checked
 * against their line lengths and against each other, a given goal picture is checked against the
 * clues, and the clues are then solved. A level text is decoded and the clues of its own picture
 * are solved. Titles are cleaned for drawing, and each puzzle gets a key from its file name and a
 * hash of its bytes.
 */
#include "puzzle/freeplay/ImportedPuzzle.h"

#include "platform/Utf8Text.h"
#include "puzzle/LineSolver.h"
#include "puzzle/PuzzleSolver.h"
#include "puzzle/freeplay/ClueSolution.h"
#include "puzzle/freeplay/NonFile.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <variant>

namespace {

using Kind = ImportProblem::Kind;
using Groups = std::vector<std::int32_t>;

ImportResult refused(ImportProblem problem) {
    return {std::nullopt, std::move(problem)};
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view stem(std::string_view fileName) {
    // Drops the last extension: "cat.non" gives "cat"; a name with no dot, or whose last dot comes
    // first as in ".non", stays whole.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// Whole UTF-8 characters only, no control characters, spaces at either end
// dropped, at most MAX_IMPORTED_TITLE_BYTES: the game's fonts draw titles.
std::string cleanTitle(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = platform::utf8SequenceLength(text, at);
        // A byte that starts no valid sequence is skipped on its own.
        if (length == 0) {
            ++at;
            continue;
        }
        const char32_t code = platform::utf8CodePoint(text, at, length);
        // Drops C0 controls, DEL and the C1 range.
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (!control) {
            // Stops at the first character that would pass the limit, so no character is cut in
            // half; trimming comes after, so a trimmed title may be shorter than the limit.
            if (out.size() + length > MAX_IMPORTED_TITLE_BYTES) break;
            out.append(text.substr(at, length));
        }
        at += length;
    }
    const std::size_t first = out.find_first_not_of(' ');
    // An empty or all-space result gives an empty title.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string titleOf(std::string_view given, std::string_view fileName) {
    std::string title = cleanTitle(given);
    // An empty or unusable given title falls back to the file name without its extension, which
    // may itself clean to empty.
    return title.empty() ? cleanTitle(stem(fileName)) : title;
}

std::string groupsText(const Groups& groups) {
    // An empty clue reads "0"; {3, 1} reads "3 1".
    if (groups.empty()) return "0";
    std::string text;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(groups[i]);
    }
    return text;
}

// Cells a clue needs at the least: its groups and one gap between each two.
std::int64_t cellsNeeded(const Groups& groups) {
    const std::int64_t filled = std::accumulate(groups.begin(), groups.end(), std::int64_t{0});
    // Example: {3, 1} needs 3 + 1 + 1 = 5 cells; 64-bit sums keep large groups from overflowing.
    return groups.empty() ? 0 : filled + static_cast<std::int64_t>(groups.size()) - 1;
}

std::optional<ImportProblem> cluesThatDoNotFit(const NonPuzzle& non) {
    std::int64_t rowCells = 0;
    std::int64_t columnCells = 0;
    for (const char* one : {"row", "column"}) {
        const bool rows = one[0] == 'r';
        const auto& clues = rows ? non.rows : non.columns;
        // Row clues are measured against the width, column clues against the height.
        const std::int32_t length = rows ? non.width : non.height;
        for (std::size_t i = 0; i < clues.size(); ++i) {
            const Groups& groups = clues[i].groups;
            const std::int64_t needed = cellsNeeded(groups);
            if (needed > length)
                return ImportProblem::at(Kind::CluesDoNotFit, clues[i].line,
                                         std::string(one) + " " + std::to_string(i + 1) +
                                             ": the clue " + groupsText(groups) + " needs " +
                                             std::to_string(needed) + " cells; the " + one +
                                             " has " + std::to_string(length));
            (rows ? rowCells : columnCells) +=
                std::accumulate(groups.begin(), groups.end(), std::int64_t{0});
        }
    }
    // Each filled cell counts once in its row and once in its column, so both totals must match:
    // rows filling 12 and columns filling 11 are refused.
    if (rowCells != columnCells)
        return ImportProblem::at(Kind::CluesDoNotFit, 0,
                                 "the row clues fill " + std::to_string(rowCells) +
                                     " cells and the column clues " + std::to_string(columnCells) +
                                     "; they must fill the same");
    return std::nullopt;
}

// The first row or column whose clue the goal picture does not give.
std::optional<ImportProblem> goalAgainstClues(const NonPuzzle& non, const std::string& goal) {
    auto filled = [&](std::int32_t x, std::int32_t y) {
        // The goal is read row by row, with '1' meaning filled; it must hold width * height
        // characters.
        return goal[static_cast<std::size_t>(y) * non.width + x] == '1';
    };
    for (const char* one : {"row", "column"}) {
        const bool rows = one[0] == 'r';
        const auto& clues = rows ? non.rows : non.columns;
        for (std::size_t i = 0; i < clues.size(); ++i) {
            const auto n = static_cast<std::int32_t>(i);
            const Groups fromGoal =
                rows ? clueOfLine(non.width, [&](std::int32_t x) { return filled(x, n); })
                     : clueOfLine(non.height, [&](std::int32_t y) { return filled(n, y); });
            // Rows are compared before columns, and the first clue that differs is reported at its
            // own line.
            if (fromGoal != clues[i].groups)
                return ImportProblem::at(Kind::GoalMismatch, clues[i].line,
                                         std::string(one) + " " + std::to_string(i + 1) +
                                             ": the goal (line " + std::to_string(non.goalLine) +
                                             ") gives " + groupsText(fromGoal) +
                                             ", the clue says " + groupsText(clues[i].groups));
        }
    }
    return std::nullopt;
}

PuzzleClues cluesOf(const NonPuzzle& non) {
    PuzzleClues clues;
    clues.width = non.width;
    clues.height = non.height;
    // One layer: an imported .non puzzle is always monochrome.
    PuzzleClues::Layer layer;
    for (const auto& row : non.rows)
        layer.rows.push_back(row.groups);
    for (const auto& column : non.columns)
        layer.columns.push_back(column.groups);
    clues.layers.push_back(std::move(layer));
    return clues;
}

ImportProblem tooLarge() {
    return ImportProblem::at(Kind::Unreadable, 0,
                             "it is larger than the " + std::to_string(NonFileLimits::MAX_BYTES) +
                                 " bytes a puzzle file may hold");
}

} // namespace

PuzzleFileType puzzleFileType(std::string_view fileName) {
    const std::string name = lowered(fileName);
    // Case-insensitive; the length checks refuse a bare ".non" or ".level" with no name before it.
    if (name.size() > 4 && name.ends_with(".non")) return PuzzleFileType::Non;
    if (name.size() > 6 && name.ends_with(".level")) return PuzzleFileType::Level;
    return PuzzleFileType::Unknown;
}

std::string importedPuzzleKey(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    // 64-bit FNV-1a: enough to tell an edited file from the one that was played.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    char hex[17];
    // 16 zero-padded hex digits follow the name and '#'; the same name with different bytes gives
    // a different key, barring hash collisions.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(fileName) + "#" + hex;
}

ImportResult importNonFile(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    auto read = readNonFile(bytes);
    if (auto* problem = std::get_if<ImportProblem>(&read)) return refused(std::move(*problem));
    const NonPuzzle& non = std::get<NonPuzzle>(read);

    // Fit is checked before solving because the solver expects each clue to fit its line.
    if (auto problem = cluesThatDoNotFit(non)) return refused(std::move(*problem));
    // Only rows are checked: once the totals match, rows that fill nothing mean the columns fill
    // nothing too.
    const bool anyFilled = std::any_of(non.rows.begin(), non.rows.end(),
                                       [](const NonPuzzle::Clue& c) { return !c.groups.empty(); });
    if (!anyFilled)
        return refused(ImportProblem::at(Kind::NoPicture, 0, "the clues fill no cell at all"));
    if (non.goal)
        if (auto problem = goalAgainstClues(non, *non.goal)) return refused(std::move(*problem));

    ClueSolution solution = solveClues(cluesOf(non));
    if (solution.problem) return refused(std::move(*solution.problem));

    ImportedPuzzle puzzle;
    puzzle.title = titleOf(non.title, fileName);
    puzzle.author = cleanTitle(non.author);
    puzzle.key = importedPuzzleKey(fileName, bytes);
    LevelText& level = puzzle.level;
    level.source = std::string(fileName);
    level.name = puzzle.title;
    level.hasName = true;
    level.isColor = false;
    level.width = non.width;
    level.height = non.height;
    level.cells = std::move(solution.cells); // layer 0 is LevelText::MONO_LAYER
    return {std::move(puzzle), {}};
}

ImportResult importLevelText(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    // The limit is checked here too, since importPuzzleFile hands over bytes of any size.
    if (bytes.size() > NonFileLimits::MAX_BYTES) return refused(tooLarge());
    std::string error;
    std::optional<LevelText> level = decodeLevelText(fileName, bytes, error);
    if (!level) return refused(ImportProblem::at(Kind::Malformed, 0, error));
    // The clues come from the level's own picture; the solver's cells are not used, and the
    // decoded level's picture is kept as it is.
    ClueSolution solution = solveClues(PuzzleClues::fromLevel(*level));
    if (solution.problem) return refused(std::move(*solution.problem));

    ImportedPuzzle puzzle;
    puzzle.title = titleOf(level->hasName ? level->name : std::string(), fileName);
    puzzle.key = importedPuzzleKey(fileName, bytes);
    puzzle.level = std::move(*level);
    // The cleaned title replaces the level's name, so a nameless level is shown by its file name
    // without the extension.
    puzzle.level.name = puzzle.title;
    puzzle.level.hasName = true;
    return {std::move(puzzle), {}};
}

ImportResult importPuzzleFile(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    // Only the extension decides; an unknown one is refused as Unreadable without looking at the
    // bytes.
    switch (puzzleFileType(fileName)) {
    case PuzzleFileType::Non:
        return importNonFile(fileName, bytes);
    case PuzzleFileType::Level:
        return importLevelText(fileName, bytes);
    default:
        return refused(ImportProblem::at(Kind::Unreadable, 0,
                                         "the game reads puzzles from .non and .level files"));
    }
}
