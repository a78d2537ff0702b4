#pragma once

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

} // namespace art
