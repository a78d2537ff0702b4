/*
 * Builds the list of the player's puzzle files. puzzlesFolderIn names the folder; listPuzzleFolder
 * reads each file that is named like a puzzle, runs it through importPuzzleFile and keeps any
 * failure as that entry's problem.
 */
#include "puzzle/freeplay/PuzzleFolder.h"

#include "platform/Files.h"
#include "puzzle/freeplay/NonFile.h"

#include <sys/stat.h>

std::string puzzlesFolderIn(const std::string& dataFolder) {
    return dataFolder + "puzzles/";
}

std::vector<PuzzleFileEntry> listPuzzleFolder(const std::string& folder) {
    std::vector<PuzzleFileEntry> entries;
    for (const std::string& name : platform::listFolder(folder)) {
        // Tested before the name filter, so the cap counts only listed entries and not the names
        // that are passed over.
        if (entries.size() == MAX_LISTED_PUZZLE_FILES) break;
        if (name.empty() || name[0] == '.' || puzzleFileType(name) == PuzzleFileType::Unknown)
            continue;
        PuzzleFileEntry entry;
        entry.name = name;
        const std::string path = folder + name;
        struct stat info {};
        // lstat does not follow a link, so a link or any other non-regular entry keeps a size of
        // 0.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) entry.size = info.st_size;
        // The open itself refuses links and anything but a regular file, so
        // a name swapped for a link after the look above is refused as well.
        platform::FileRead file = platform::readRegularFile(
            path, static_cast<std::int64_t>(NonFileLimits::MAX_BYTES), false);
        if (file.bytes) {
            entry.result = importPuzzleFile(name, *file.bytes);
        } else {
            entry.result.problem =
                ImportProblem::at(ImportProblem::Kind::Unreadable, 0,
                                  file.missing ? std::string("it is gone") : file.problem);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
