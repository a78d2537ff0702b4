/*
 * Draws short labels into a Pixmap with a fixed 3 x 5 bitmap font. glyphOf upper-cases a character
 * and maps it to five row masks, falling back to UNKNOWN for any character it does not list.
 * drawText walks those masks and fills a scale-by-scale block for every set bit. textWidth returns
 * the width that drawText's per-character advance produces, minus the gap after the last glyph.
 */
#include "tools/levelsheet/PixelFont.h"

#include <array>
#include <cctype>

namespace pixelfont {

namespace {

// Rows top to bottom; bit 2 is the left column.
using Glyph = std::array<std::uint8_t, GLYPH_HEIGHT>;

// The masks are written in octal, so each digit is exactly one three-pixel row.
constexpr Glyph UNKNOWN = {07, 01, 02, 00, 02};

Glyph glyphOf(char c) {
    // The cast to unsigned char keeps characters with the high bit set from reaching toupper as
    // negative values.
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case '0':
        return {07, 05, 05, 05, 07};
    case '1':
        return {02, 06, 02, 02, 07};
    case '2':
        return {07, 01, 07, 04, 07};
    case '3':
        return {07, 01, 07, 01, 07};
    case '4':
        return {05, 05, 07, 01, 01};
    case '5':
        return {07, 04, 07, 01, 07};
    case '6':
        return {07, 04, 07, 05, 07};
    case '7':
        return {07, 01, 01, 02, 02};
    case '8':
        return {07, 05, 07, 05, 07};
    case '9':
        return {07, 05, 07, 01, 07};
    case 'A':
        return {02, 05, 07, 05, 05};
    case 'B':
        return {06, 05, 06, 05, 06};
    case 'C':
        return {03, 04, 04, 04, 03};
    case 'D':
        return {06, 05, 05, 05, 06};
    case 'E':
        return {07, 04, 06, 04, 07};
    case 'F':
        return {07, 04, 06, 04, 04};
    case 'G':
        return {03, 04, 05, 05, 03};
    case 'H':
        return {05, 05, 07, 05, 05};
    case 'I':
        return {07, 02, 02, 02, 07};
    case 'J':
        return {01, 01, 01, 05, 02};
    case 'K':
        return {05, 05, 06, 05, 05};
    case 'L':
        return {04, 04, 04, 04, 07};
    case 'M':
        return {05, 07, 07, 05, 05};
    case 'N':
        return {06, 05, 05, 05, 05};
    case 'O':
        return {02, 05, 05, 05, 02};
    case 'P':
        return {06, 05, 06, 04, 04};
    case 'Q':
        return {02, 05, 05, 06, 03};
    case 'R':
        return {06, 05, 06, 05, 05};
    case 'S':
        return {03, 04, 02, 01, 06};
    case 'T':
        return {07, 02, 02, 02, 02};
    case 'U':
        return {05, 05, 05, 05, 07};
    case 'V':
        return {05, 05, 05, 05, 02};
    case 'W':
        return {05, 05, 07, 07, 05};
    case 'X':
        return {05, 05, 02, 05, 05};
    case 'Y':
        return {05, 05, 02, 02, 02};
    case 'Z':
        return {07, 01, 02, 04, 07};
    case ' ':
        return {00, 00, 00, 00, 00};
    case '-':
        return {00, 00, 07, 00, 00};
    case '\'':
        return {02, 02, 00, 00, 00};
    case '.':
        return {00, 00, 00, 00, 02};
    case ',':
        return {00, 00, 00, 02, 04};
    case ':':
        return {00, 02, 00, 02, 00};
    case '(':
        return {01, 02, 02, 02, 01};
    case ')':
        return {04, 02, 02, 02, 04};
    case '/':
        return {01, 01, 02, 04, 04};
    default:
        return UNKNOWN;
    }
}

} // namespace

int textWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // Each glyph plus its gap takes GLYPH_WIDTH + 1 columns, and the final gap is dropped, so "AB"
    // at scale 2 is 2 * 4 * 2 - 2 = 14 pixels. The empty case returns 0 instead of -scale.
    return static_cast<int>(text.size()) * (GLYPH_WIDTH + 1) * scale - scale;
}

void drawText(platform::Pixmap& target, int x, int y, std::string_view text, int scale,
              std::uint32_t argb) {
    for (char c : text) {
        const Glyph glyph = glyphOf(c);
        for (int row = 0; row < GLYPH_HEIGHT; ++row)
            for (int col = 0; col < GLYPH_WIDTH; ++col) {
                // Column 0 tests the value 4 and column 2 tests the value 1, so the leftmost
                // column is the highest of the three bits.
                if (!(glyph[row] & (4 >> col))) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        target.writePixel(x + col * scale + dx, y + row * scale + dy, argb);
            }
        // The pen moves by one glyph and one gap, the same per-character step that textWidth
        // counts.
        x += (GLYPH_WIDTH + 1) * scale;
    }
}

} // namespace pixelfont
