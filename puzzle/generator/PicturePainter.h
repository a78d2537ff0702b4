#pragma once

#include "puzzle/generator/PuzzleRandom.h"

#include <cstdint>
#include <vector>

// Paints the picture of a free-play puzzle: a smooth shape (value noise
// pulled towards the middle of the grid, thresholded and smoothed), often
// mirrored left to right, and for a colour puzzle that shape split into
// smooth regions of `colors` colours. Integer arithmetic only, so a stream
// of random numbers gives the same picture everywhere.
//
// The result is cells[y][x]: -1 empty, else the colour number 0 .. colors-1
// (0 alone for a monochrome picture).
using PictureGrid = std::vector<std::vector<std::int32_t>>;

// `detail` from 0 to 2 makes the shape sparser and its outline busier.
PictureGrid paintPicture(std::int32_t width, std::int32_t height, std::int32_t colors,
                         std::int32_t detail, PuzzleRandom& random);
