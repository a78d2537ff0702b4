#pragma once

#include "puzzle/freeplay/ImportedPuzzles.h"

#include <string>

class FreePlayProgress;

// The imported puzzles of the free-play page: the puzzle files in a folder
// (the data folder's puzzles/), read and checked each time the page asks,
// so a file dropped in while the game runs shows the next time the page
// opens. A puzzle counts as solved once the player's record holds stars for
// its key.
class PuzzleFolderList : public ImportedPuzzleList {
public:
    // `folder` ends with '/'; `progress` (may be null) must outlive the list.
    PuzzleFolderList(std::string folder, const FreePlayProgress* progress);

    std::vector<ImportedPuzzleEntry> importedPuzzles() const override;

private:
    std::string _folder;
    const FreePlayProgress* _progress;
};
