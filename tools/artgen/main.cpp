// Draws the game's procedural art into the asset folders.
//
//     build/tools/artgen/artgen <repository root> [--sheet FILE [--zoom N] [--only PREFIX]]
//                               [--board-sheet]
//
// It also draws the desktop icon at each size into dist/icons/.
// Every image is drawn from code, so running it again reproduces the files.
// With --sheet, the interface art is also laid out on one review picture
// (magnified N times, or limited to the files whose names start with one of
// the comma-separated PREFIXes, for a closer look). --board-sheet also writes
// docs/art-board.png, a review sheet of the board art and backgrounds.
#include "ContactSheet.h"
#include "Generators.h"

#include "platform/Files.h"
#include "platform/Pixmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Whether `name` starts with one of the comma-separated prefixes (an empty
// list matches everything).
bool startsWithAny(const std::string& name, const std::string& prefixes) {
    std::size_t from = 0;
    do {
        std::size_t comma = prefixes.find(',', from);
        std::string prefix = prefixes.substr(from, comma - from);
        if (name.rfind(prefix, 0) == 0) return true;
        from = comma == std::string::npos ? comma : comma + 1;
    } while (from != std::string::npos);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::string root, sheet, only;
    int zoom = 1;
    bool boardSheet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (arg == "--zoom" && i + 1 < argc)
            zoom = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--board-sheet")
            boardSheet = true;
        else if (root.empty())
            root = arg;
        else
            root.clear(), i = argc;
    }
    if (root.empty()) {
        std::printf("usage: artgen <repository root> [--sheet FILE [--zoom N] [--only PREFIX]] "
                    "[--board-sheet]\n");
        return 2;
    }
    bool ok = save(root, "assets/icon/brinemoss.png", art::drawIcon(64));
    // The desktop icon in every size the menus ask for, each drawn at its size.
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        ok = save(root, "dist/icons/icon-" + std::to_string(size) + ".png", art::drawIcon(size)) &&
             ok;

    std::vector<art::ui::Picture> ui;
    art::ui::append(ui, art::ui::drawTextButtons());
    art::ui::append(ui, art::ui::drawIconButtons());
    art::ui::append(ui, art::ui::drawSwitches());
    art::ui::append(ui, art::ui::drawDialogs());
    art::ui::append(ui, art::ui::drawHints());
    art::ui::append(ui, art::ui::drawSparkles());
    art::ui::append(ui, art::ui::drawStars());
    art::ui::append(ui, art::ui::drawHelpPages(root));
    art::ui::append(ui, art::ui::drawMenuArt(root));
    art::ui::append(ui, art::ui::drawSidebarArt());
    ok = art::ui::saveAll(root, ui) && ok;
    ok = art::saveImages(root, art::drawBoardPieces()) && ok;
    ok = art::saveImages(root, art::drawMonoFills()) && ok;
    ok = art::saveImages(root, art::drawColorTiles()) && ok;
    ok = art::saveImages(root, art::drawBackgrounds()) && ok;
    if (boardSheet) ok = art::writeBoardSheet(root) && ok;
    if (!sheet.empty()) {
        std::vector<art::ui::Picture> shown;
        for (const art::ui::Picture& p : ui)
            if (startsWithAny(p.file, only)) shown.push_back(p);
        ok = art::ui::saveContactSheet(root, shown, sheet, zoom) && ok;
    }
    return ok ? 0 : 1;
}
