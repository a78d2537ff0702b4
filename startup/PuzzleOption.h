#pragma once

#include <string>

// `--puzzle CODE|FILE`: once start-up is complete, the free puzzle of a
// puzzle code, or the puzzle in a file, is played at once and the main menu
// stays hidden until the game screen is left. Neither a code nor a file
// that exists: the reason goes to standard output, false, and the main menu
// shows as usual.
bool startStraightIntoPuzzle(const std::string& code_or_file);
