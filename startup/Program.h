#pragma once

// Program entry: reads the command line, starts the game and returns the
// process exit code.
int runProgram(int argc, char** argv);

// Exit status of a start refused because another game uses the same data
// folder (0 is a normal end, 1 no display, 2 a wrong command line).
constexpr int kExitAlreadyRunning = 3;
