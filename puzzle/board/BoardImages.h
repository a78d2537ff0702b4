#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Image;
}

// The images the board draws: pieces from the resource registry (nullptr
// while the registry has none of that name) and the few the board makes
// itself, made once and kept for the whole run.
namespace board_images {

// A registry image by key.
platform::Image* named(std::string_view key);

// Tile of a closed cell, mark of an open empty cell.
platform::Image* cellCap();
platform::Image* cellCross();
// The fill image of monochrome picture cells: the cell skin's current choice,
// "fill-00" without a skin.
platform::Image* defaultFill();

// 1 x 1 translucent dark grey (0xAA222222) behind the cells.
platform::Image* back();
// 1 x 1 0xFF333300 for the grid lines.
platform::Image* gridPixel();
// 132 x 1 (left) and 1 x 132 (top) of 0x19316E with alpha rising from 124
// to 255 towards the grid: the clue panel backgrounds.
platform::Image* sideLeft();
platform::Image* sideTop();

} // namespace board_images
