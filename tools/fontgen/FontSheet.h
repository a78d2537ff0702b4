#pragma once

#include "FontLook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

class GlyphRasterizer;

constexpr int SHEET_COLUMNS = 15;

// One finished font: the RGBA glyph sheet and the width of every glyph, in sheet order.
struct FontSheet {
    FontLook look;
    float pixelSize = 0;
    int baseline = 0; // row of the baseline inside a cell
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width × height × 4, straight alpha
    std::vector<char32_t> codes;
    std::vector<int> widths;
    int squeezedGlyphs = 0; // glyphs narrowed to fit their cell
    int shrunkGlyphs = 0;   // glyphs drawn smaller to fit the cell height

    // Index of `code` in the sheet, or -1.
    int indexOf(char32_t code) const;
};

// Renders every glyph of the look into its cell: the largest size whose tallest and
// deepest glyphs of the game's texts (sizingCodes, with their effects) fit the cell
// height; other glyphs that would not fit drawn at the largest smaller size that
// does; glyphs left-aligned, glyphs too wide for a cell narrowed until they fit. A fixed size > 0
// is used as given (it must still fit). Throws when the face lacks a glyph or nothing fits.
FontSheet buildFontSheet(GlyphRasterizer& rasterizer, const FontLook& look, float fixedSize = 0);

// The descriptor text: magic, columns, cell size, space, spacing, then code/width
// pairs, one token per line with CR LF line ends.
std::string descriptorText(const FontSheet& sheet);

} // namespace fontgen
