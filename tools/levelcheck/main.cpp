// levelcheck: checks that level texts are fair puzzles.
//
//   levelcheck levels/            every level text in a folder
//   levelcheck levels/0001 ...    single files
//
// For each level it prints the size, the colours and the clue numbers,
// whether the picture is the only one that fits the clues, and whether line
// logic alone solves it (with the number of passes over the lines as a
// difficulty figure). The exit status is 1 when any level is unfair or
// cannot be read, 2 on wrong usage.

#include "platform/Files.h"
#include "puzzle/LevelCheck.h"
#include "puzzle/LevelText.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: %s <level file or folder>...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (platform::fileExists(arg)) {
            paths.push_back(arg);
        } else {
            auto found = levelFilesIn(arg);
            if (found.empty()) std::printf("%s: no level texts here\n", arg.c_str());
            paths.insert(paths.end(), found.begin(), found.end());
        }
    }

    int unfair = 0;
    int checked = 0;
    for (const std::string& path : paths) {
        ++checked;
        auto level = loadLevelFile(path); // prints why when it cannot be used
        if (!level) {
            std::printf("  verdict: UNREADABLE\n\n");
            ++unfair;
            continue;
        }
        const LevelCheck check = checkLevel(*level);
        std::printf("%s\n", describeLevelCheck(check).c_str());
        if (!check.isFair()) ++unfair;
    }
    std::printf("%d level(s) checked, %d unfair or unreadable\n", checked, unfair);
    return (unfair > 0 || checked == 0) ? 1 : 0;
}
