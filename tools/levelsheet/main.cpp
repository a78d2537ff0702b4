// levelsheet: the contact sheet and the level table of a folder of level texts.
//
//   levelsheet [folder] [sheet.png] [table.md]
//
// Defaults: levels/, docs/levels.png and levels/README.md, relative to the
// working directory (run it from the repository root). Every level text in
// the folder is decoded and checked the way the game and the level checker do
// it; texts that cannot be decoded are reported and left out. The exit status
// is 1 when nothing could be drawn or written, 2 on wrong usage.

#include "platform/Pixmap.h"
#include "platform/System.h"
#include "tools/levelsheet/ContactSheet.h"
#include "tools/levelsheet/LevelEntry.h"
#include "tools/levelsheet/LevelTable.h"

#include <fstream>
#include <string>

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        platform::printLine("levelsheet: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 4) {
        platform::printLine(std::string("usage: ") + argv[0] +
                            " [levels folder] [sheet.png] [table.md]");
        return 2;
    }
    const std::string folder = argc > 1 ? argv[1] : "levels/";
    const std::string sheetPath = argc > 2 ? argv[2] : "docs/levels.png";
    const std::string tablePath = argc > 3 ? argv[3] : "levels/README.md";

    const auto entries = loadLevelEntries(folder);
    if (entries.empty()) {
        platform::printLine("levelsheet: no level texts in " + folder);
        return 1;
    }
    const std::string command =
        "build/tools/levelsheet/levelsheet " + folder + " " + sheetPath + " " + tablePath;
    const bool sheetWritten = platform::savePng(drawContactSheet(entries), sheetPath);
    const bool tableWritten = writeText(tablePath, levelTableMarkdown(entries, command));

    if (!sheetWritten || !tableWritten) return 1;
    int unfair = 0;
    for (const auto& entry : entries)
        if (!entry.check.isFair()) ++unfair;
    platform::printLine(std::to_string(entries.size()) + " level(s) drawn to " + sheetPath +
                        " and listed in " + tablePath + ", " + std::to_string(unfair) + " unfair");
    return 0;
}
