#pragma once

#include "AlphaMap.h"
#include "FontLook.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace fontgen {

// A composed glyph image: 8-bit RGBA with straight alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t alphaAt(int x, int y) const {
        return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
};

// How far the look's shadow, glow and outline reach beyond the glyph's ink.
struct EffectReach {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Paints the halos of the look (shadow, glow, outline, back to front) and then the
// ink itself in the fill colour of each row.
RgbaImage composeGlyph(const AlphaMap& ink, const FontLook& look,
                       const std::function<Rgb(int row)>& fillOfRow);

// Space around the ink that the look's effects need (measured on a solid block).
EffectReach effectReach(const FontLook& look);

// Pixels an effect can spread at most: the padding a working canvas needs.
int effectBound(const FontLook& look);

} // namespace fontgen
