#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <string_view>

// A tiny built-in 3 x 5 pixel font for labels on tool pictures: digits,
// capital letters (lower case is drawn as capitals) and a few signs; any
// other character is drawn as "?". Each glyph is followed by one pixel of
// space, all scaled by `scale`.
namespace pixelfont {

constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;

int textWidth(std::string_view text, int scale);
// Draws `text` with its top-left corner at (x, y) in colour 0xAARRGGBB.
void drawText(platform::Pixmap& target, int x, int y, std::string_view text, int scale,
              std::uint32_t argb);

} // namespace pixelfont
