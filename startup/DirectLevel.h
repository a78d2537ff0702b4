#pragma once

#include <cstdint>

// `--level N`: once start-up is complete the game screen is built (with the
// resources it needs) and level N is played at once. A level that cannot be
// played is reported on standard output and leaves an empty screen.
void startStraightIntoLevel(std::int32_t level);
