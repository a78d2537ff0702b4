#pragma once

#include "puzzle/LevelText.h"
#include "puzzle/freeplay/ImportProblem.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A puzzle from a file of the player's, checked and ready for the board.
struct ImportedPuzzle {
    // The picture as the board plays it; `level.name` is the title and
    // `level.source` the file name. A .non puzzle is monochrome.
    LevelText level;
    std::string title;
    std::string author; // a .non file's "by"; often empty
    // What free-play progress keeps the puzzle's best stars under: the file
    // name and a hash of its bytes, so a renamed or edited file starts afresh.
    std::string key;
};

// A playable puzzle, or why the file cannot be played.
struct ImportResult {
    std::optional<ImportedPuzzle> puzzle;
    ImportProblem problem; // meaningful when there is no puzzle

    bool playable() const { return puzzle.has_value(); }
};

// The kinds of file the puzzles folder takes, by the end of their name in
// any letter case: ".non" and the game's own level text, ".level".
enum class PuzzleFileType { Unknown, Non, Level };
PuzzleFileType puzzleFileType(std::string_view fileName);

// The longest title kept (in bytes, cut between characters).
constexpr std::size_t MAX_IMPORTED_TITLE_BYTES = 60;

// A .non text (see puzzle/freeplay/NonFile.h) as a monochrome puzzle. A file
// without a goal is solved from its clues; one with a goal must agree with
// them. Either way the clues must fit their lines, admit one picture only,
// and line logic alone must find it. The title is the file's "title", else
// the file name without its ending.
ImportResult importNonFile(std::string_view fileName, std::span<const std::uint8_t> bytes);

// A level text as in levels/ (puzzle/LevelText.h), monochrome or colour,
// held to the same rules. The title is its "#n:" name, else the file name.
ImportResult importLevelText(std::string_view fileName, std::span<const std::uint8_t> bytes);

// One of the two above by the file's type; Unreadable for another type.
ImportResult importPuzzleFile(std::string_view fileName, std::span<const std::uint8_t> bytes);

// The key of ImportedPuzzle: "<file name>#<16 hex digits of a hash of the bytes>".
std::string importedPuzzleKey(std::string_view fileName, std::span<const std::uint8_t> bytes);
