#pragma once

#include <cstdint>

// `--level N`: once start-up is complete (the preloader has built the game
// screen), level N is played at once and the main menu stays hidden until
// the game screen is left. A level that cannot be played is reported on
// standard output and the main menu shows instead.
void startStraightIntoLevel(std::int32_t level);

// A very first start that goes straight into play (no menu asks for a
// name) plays as the name the new-player dialog proposes.
void ensureFirstPlayer();
