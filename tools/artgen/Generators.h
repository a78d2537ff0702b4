#pragma once

#include "AssetFiles.h"
#include "Canvas.h"
#include "UiDraw.h"

#include <string>
#include <vector>

namespace art {

platform::Pixmap drawIcon(int size);

// The interface art: widgets, dialogs, hints, menus and the sidebar. Each
// group returns its pictures named as they are saved in assets/images/.
// `root` is the repository root (the title and help pages letter with the
// game's font sheets).
namespace ui {
std::vector<Picture> drawTextButtons();
std::vector<Picture> drawIconButtons();
std::vector<Picture> drawSwitches();
std::vector<Picture> drawDialogs();
std::vector<Picture> drawHints();
std::vector<Picture> drawSparkles();
std::vector<Picture> drawStars();
std::vector<Picture> drawHelpPages(const std::string& root);
std::vector<Picture> drawMenuArt(const std::string& root);
std::vector<Picture> drawSidebarArt();
} // namespace ui

// Board art: cell pieces, lights, frames and the sparkle sweep.
std::vector<NamedImage> drawBoardPieces();
// "fill-00" … "fill-11": fills of opened cells in monochrome levels.
std::vector<NamedImage> drawMonoFills();
// "color-tile-001" … "color-tile-052": cells of the colour layers.
std::vector<NamedImage> drawColorTiles();
// "bgn_0" … "bgn_7", "bgn_menu" and the menu's water frames "water_00" … "water_09".
std::vector<NamedImage> drawBackgrounds();
// Review sheet of the board art and backgrounds, read back from the written
// files under `root`, saved as docs/art-board.png.
bool writeBoardSheet(const std::string& root);

} // namespace art
