#pragma once

#include "puzzle/freeplay/FreePuzzle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One imported puzzle as the free-play page lists it: its name, file and
// size, whether the player has solved it, and, when it cannot be played,
// why not.
struct ImportedPuzzleEntry {
    std::string name;
    std::string file;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool solved = false;
    bool playable = true;
    std::string reason;
    // What a click on a playable entry plays.
    std::optional<FreePuzzle> puzzle;
};

// Where the free-play page gets its list of imported puzzles from, asked
// each time the page shows. Without one the list is empty.
class ImportedPuzzleList {
public:
    virtual ~ImportedPuzzleList() = default;
    virtual std::vector<ImportedPuzzleEntry> importedPuzzles() const = 0;
};
