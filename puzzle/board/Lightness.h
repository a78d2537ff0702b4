#pragma once

#include <cstdint>

// A colour (0xRRGGBB) with each of its red, green and blue bytes multiplied
// by k, truncated and clamped to 255: k = 1 gives the colour itself, k <= 0
// black. Clue numbers and their crosses are tinted with it.
std::int32_t lightness(std::int32_t rgb, float k);
