#include "puzzle/freeplay/FreePuzzleFile.h"

#include "puzzle/LevelText.h"

std::optional<FreePuzzle> loadFreePuzzleFile(const std::string& path) {
    std::optional<LevelText> text = loadLevelFile(path);
    if (!text) return std::nullopt;
    FreePuzzle puzzle;
    puzzle.file = path;
    puzzle.title = text->hasName ? text->name : puzzleFileTitle(path);
    puzzle.level = std::move(*text);
    return puzzle;
}

std::string puzzleFileTitle(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
