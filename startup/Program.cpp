#include "startup/Program.h"

int runProgram(int, char**) { return 0; }
