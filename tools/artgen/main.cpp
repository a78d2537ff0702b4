// Draws the game's procedural art into the asset folders.
//
//     build/tools/artgen/artgen <repository root> [--board-sheet]
//
// --board-sheet also writes docs/art-board.png, a review sheet of the board
// art and backgrounds.
//
// Every image is drawn from code, so running it again reproduces the files.
#include "Generators.h"

#include "platform/Files.h"
#include "platform/Pixmap.h"

#include <cstdio>
#include <string>

namespace {

bool save(const std::string& root, const std::string& relative, const platform::Pixmap& pixmap) {
    std::string path = root + "/" + relative;
    std::string folder = path.substr(0, path.rfind('/'));
    platform::createFolders(folder);
    if (!platform::savePng(pixmap, path)) return false;
    std::printf("wrote %s (%dx%d)\n", relative.c_str(), pixmap.width(), pixmap.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bool boardSheet = argc == 3 && std::string(argv[2]) == "--board-sheet";
    if (argc != 2 && !boardSheet) {
        std::printf("usage: artgen <repository root> [--board-sheet]\n");
        return 2;
    }
    std::string root = argv[1];
    bool ok = save(root, "assets/icon/brinemoss.png", art::drawIcon(64));
    ok = art::saveImages(root, art::drawBoardPieces()) && ok;
    ok = art::saveImages(root, art::drawMonoFills()) && ok;
    ok = art::saveImages(root, art::drawColorTiles()) && ok;
    ok = art::saveImages(root, art::drawBackgrounds()) && ok;
    if (boardSheet) ok = art::writeBoardSheet(root) && ok;
    return ok ? 0 : 1;
}
