// The 52 colour tiles of colour levels: each cell of a colour layer, its tab
// in the colour-layer bar and its piece of the solved picture. A tile is its
// layer's colour with a carved seam and bevel, so that a run of same-coloured
// cells still shows its single cells; the average stays on the layer colour.
#include "CellArt.h"
#include "Generators.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

// RGB of color-tile-001 … color-tile-052, in file-name order (the tiles are
// not numbered in colour-index order).
constexpr std::uint32_t TILE_COLORS[52] = {
    0xBB2211, 0xFF3920, 0xFF806D, 0xC45C1B, 0xE17426, 0xEE9944, 0xB16A1D, 0xE0A100, 0xF3DB7D,
    0x299729, 0x00C40D, 0x74F27D, 0x208E52, 0x00B35C, 0x6CE0A8, 0x1FA693, 0x24D6B5, 0x7AFFEB,
    0x2FA0C8, 0x18BBE4, 0x7CD5E3, 0x5B95F3, 0x64ADFF, 0xBFE1FF, 0xBE6CFF, 0xD68AFF, 0xF7CCFF,
    0xD06AE8, 0xEF7EFF, 0xFFC4FF, 0x678C0E, 0x77A600, 0xA7C45E, 0xE264C1, 0xFF78E0, 0xFFB7FF,
    0x888888, 0xBBBBBB, 0xFFFFFF, 0x499AE5, 0x76C7FF, 0xB1E4FF, 0xF4D0C2, 0xFFDABF, 0xFAE8DC,
    0x999999, 0xAAAAAA, 0xCCCCCC, 0x308E2E, 0x2DC437, 0x40E645, 0xD47D17,
};

Color average(const Canvas& c) {
    Color sum{0, 0, 0, 0};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color p = c.get(x, y);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
        }
    float n = static_cast<float>(c.width() * c.height());
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// Shifts every pixel so that the tile's average meets the layer colour; a few
// rounds, because pixels at full brightness cannot move further.
void matchAverage(Canvas& c, const Color& target) {
    for (int round = 0; round < 4; ++round) {
        Color avg = average(c);
        Color shift{target.r - avg.r, target.g - avg.g, target.b - avg.b, 0};
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                Color p = c.get(x, y);
                c.set(x, y,
                      {std::clamp(p.r + shift.r, 0.0f, 1.0f), std::clamp(p.g + shift.g, 0.0f, 1.0f),
                       std::clamp(p.b + shift.b, 0.0f, 1.0f), 1});
            }
    }
}

Canvas colorTile(std::uint32_t rgb, std::uint32_t seed) {
    Color base = Color::hex(rgb);
    Canvas c(CELL, CELL);
    CellRelief relief;
    relief.seam = scaled(base, 0.5f);
    relief.light = lighter(base, 0.42f);
    relief.dark = scaled(base, 0.72f);
    relief.face = [base, seed](float x, float y) {
        float grain = fbm(x / 6.0f, y / 6.0f, 3, seed) - 0.5f;
        float sheen = std::exp(-((x - 11) * (x - 11) + (y - 10) * (y - 10)) / 130.0f);
        Color shaded = scaled(base, 1.05f - 0.09f * y / CELL + grain * 0.06f);
        return lighter(shaded, sheen * 0.14f);
    };
    drawCellRelief(c, relief);
    matchAverage(c, base);
    return c;
}

} // namespace

std::vector<NamedImage> drawColorTiles() {
    std::vector<NamedImage> out;
    for (int i = 0; i < 52; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "assets/images/color-tile-%03d.png", i + 1);
        out.push_back(
            {name, colorTile(TILE_COLORS[i], 300u + static_cast<std::uint32_t>(i)).toPixmap()});
    }
    return out;
}

} // namespace art
