#pragma once

// Program entry: reads the command line, starts the game and returns the
// process exit code.
int runProgram(int argc, char** argv);
