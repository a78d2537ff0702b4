/*
 * Lists the puzzle files of one folder for the free-play page, turning each file into an entry. A
 * file that failed to load becomes an unplayable entry that carries the loader's problem text. A
 * loaded file carries its title, size, solved state and a playable puzzle.
 */
#include "screens/levels/PuzzleFolderList.h"

#include "persist/FreePlayProgress.h"
#include "puzzle/freeplay/FreePuzzleFile.h"
#include "puzzle/freeplay/PuzzleFolder.h"

PuzzleFolderList::PuzzleFolderList(std::string folder, const FreePlayProgress* progress)
    : _folder(std::move(folder)), _progress(progress) {}

std::vector<ImportedPuzzleEntry> PuzzleFolderList::importedPuzzles() const {
    std::vector<ImportedPuzzleEntry> entries;
    for (PuzzleFileEntry& file : listPuzzleFolder(_folder)) {
        ImportedPuzzleEntry entry;
        entry.file = _folder + file.name;
        if (!file.result.puzzle) {
            entry.name = file.name;
            entry.playable = false;
            entry.reason = file.result.problem.text;
            entries.push_back(std::move(entry));
            continue;
        }
        const ImportedPuzzle& imported = *file.result.puzzle;
        entry.name = imported.title;
        entry.width = imported.level.width;
        entry.height = imported.level.height;
        // Solved means the progress record holds a star count of 0 or more for the puzzle's key;
        // with no progress, nothing counts as solved.
        entry.solved = _progress && _progress->importedStars(imported.key) >= 0;
        entry.puzzle = freePuzzleOf(imported, entry.file);
        entries.push_back(std::move(entry));
    }
    return entries;
}
