#pragma once

#include <string>
#include <vector>

namespace fontgen {

struct Rgb {
    float r = 1, g = 1, b = 1;
};

// A soft layer drawn under the glyph: the glyph's shape grown by `radius`, blurred
// by `sigma` and moved by (dx, dy). An outline is radius > 0, sigma 0, no move; a
// glow is a blurred, unmoved layer; a drop shadow is a moved one.
struct Halo {
    float radius = 0;
    float sigma = 0;
    int dx = 0;
    int dy = 0;
    Rgb color{};
    float alpha = 0; // 0 switches the layer off
};

// Everything that decides how one font looks and how it is laid out.
struct FontLook {
    std::string key;
    int cellWidth = 0;
    int cellHeight = 0;
    int space = 0;
    int spacing = 0;
    bool withTradeMark = false;

    Rgb fillTop{};          // fill colour at the top of the capitals
    Rgb fillBottom{};       // fill colour at the baseline
    float embolden = 0;     // extra stroke weight in pixels (thin faces at small sizes)
    float maxPixelSize = 0; // 0: as large as the cell allows
    std::string sameSizeAs; // key of an earlier font whose face size this one takes
    Halo shadow{};
    Halo glow{};
    Halo outline{};
};

// The fourteen fonts of the game, one family: cream and gold letters with soft dark
// edges for a forest at night; the clue-number fonts are white so they can be tinted.
const std::vector<FontLook>& fontLooks();

} // namespace fontgen
