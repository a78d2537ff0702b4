/*
 * Loads a file the player chose into a free puzzle: it reads the file up to a size limit, imports
 * it by its name, and prints any failure before returning nullopt.
 */
#include "puzzle/freeplay/FreePuzzleFile.h"

#include "platform/Files.h"
#include "platform/System.h"
#include "puzzle/freeplay/NonFile.h"

std::optional<FreePuzzle> loadFreePuzzleFile(const std::string& path) {
    const std::string name = puzzleFileTitle(path);
    // The player named this file: a link to it is followed.
    platform::FileRead file =
        platform::readRegularFile(path, static_cast<std::int64_t>(NonFileLimits::MAX_BYTES), true);
    if (!file.bytes) {
        platform::printLine("Puzzle file \"" + path + "\" cannot be read: " +
                            (file.missing ? std::string("there is no such file") : file.problem));
        return std::nullopt;
    }
    // Anything not named like a .non file is taken for the game's level text.
    const ImportResult result = puzzleFileType(name) == PuzzleFileType::Non
                                    ? importNonFile(name, *file.bytes)
                                    : importLevelText(name, *file.bytes);
    // Unlike importPuzzleFile, which refuses an unknown extension, this path has already imported
    // such a file as level text.
    if (!result.puzzle) {
        platform::printLine("Puzzle file \"" + path +
                            "\" cannot be played: " + result.problem.text);
        return std::nullopt;
    }
    return freePuzzleOf(*result.puzzle, path);
}

FreePuzzle freePuzzleOf(const ImportedPuzzle& imported, const std::string& path) {
    FreePuzzle puzzle;
    // Only file, title, key and level are set: code stays empty and request stays none, which
    // marks the puzzle as one from a file.
    puzzle.file = path;
    puzzle.title = imported.title;
    puzzle.key = imported.key;
    puzzle.level = imported.level;
    return puzzle;
}

std::string puzzleFileTitle(const std::string& path) {
    // Only '/' splits folders: "a/b/c.non" gives "c.non", and a path ending in '/' gives an empty
    // name.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
