#pragma once

#include <string>
#include <vector>

// Check scenes started with --demo NAME [ARGS]: the named demo builds its
// scene in the opened window instead of the game's preloader, and the frame
// loop runs it. False when no demo has that name.
bool startDemo(const std::vector<std::string>& demo);

// The scenes (one file each).
bool startDisplayDemo(const std::vector<std::string>& args);
bool startInputDemo(const std::vector<std::string>& args);
bool startWidgetsDemo(const std::vector<std::string>& args);
bool startTextDemo(const std::vector<std::string>& args);
bool startBoardDemo(const std::vector<std::string>& args);
