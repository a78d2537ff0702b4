// The pieces of the puzzle board: closed tile, empty mark, row and column
// lights, the clue-number cross, the frame around the grid, the frame and
// "solved" mark of the colour-layer tabs, and the sparkle sweep strip.
#include "CellArt.h"
#include "Generators.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float PI = 3.14159265f;
const Color GOLD_LIGHT = Color::hex(0xffe8a3);
const Color GOLD = Color::hex(0xe9b44c);
const Color GOLD_DARK = Color::hex(0x9a6418);
const Color INK = Color::hex(0x0b1220);

NamedImage image(const std::string& key, const Canvas& canvas) {
    return {"assets/images/" + key + ".png", canvas.toPixmap()};
}

// Closed cell: a moonlit slate tile, darker than every fill so that an opened
// picture cell stands out, lighter than the board's night backdrop.
Canvas cellCap() {
    Canvas c(CELL, CELL);
    CellRelief relief;
    relief.seam = Color::hex(0x1c2438);
    relief.light = Color::hex(0x8296bb);
    relief.dark = Color::hex(0x2b3753);
    relief.face = [](float x, float y) {
        Color top = Color::hex(0x5b6e93), bottom = Color::hex(0x48597b);
        Color base = top.mix(bottom, y / CELL);
        // A faint stone grain and a soft sheen from the upper left.
        float grain = fbm(x / 5.0f, y / 5.0f, 3, 7) - 0.5f;
        float sheen = std::exp(-((x - 12) * (x - 12) + (y - 11) * (y - 11)) / 140.0f);
        return lighter(scaled(base, 1 + grain * 0.08f), sheen * 0.10f);
    };
    drawCellRelief(c, relief);
    return c;
}

// Open empty cell: the tile sinks into shadow and carries a silver cross. It is
// drawn over the closed tile (and as the remove tool's preview over it).
Canvas cellCross() {
    Canvas c(CELL, CELL);
    c.fill(roundedRect(1, 1, CELL - 2, CELL - 2, 4), INK.withAlpha(0.42f));
    // Inner shadow along the top and left edges: the cell looks pressed in.
    c.fill(subtract(roundedRect(1, 1, CELL - 2, CELL - 2, 4), roundedRect(3.5f, 3.5f, 34, 34, 3)),
           INK.withAlpha(0.35f));
    Sdf cross = unite(segment(12, 12, 26, 26, 3.4f), segment(26, 12, 12, 26, 3.4f));
    Sdf shadow = [cross](float x, float y) { return cross(x - 0.8f, y - 1.0f); };
    c.fill(shadow, INK.withAlpha(0.55f), 1.6f);
    c.fill(cross, verticalGradient(11, Color::hex(0xdfe8f8), 27, Color::hex(0xa9b9d6)));
    return c;
}

// Row (horizontal) or column light over the cells: a pale gold band that is
// uniform along the line, so neighbouring cells join into one beam.
Canvas cellLight(bool horizontal) {
    Canvas c(CELL, CELL);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            float across = (horizontal ? y : x) + 0.5f - CELL / 2.0f;
            float k = 0.38f + 0.62f * std::exp(-(across * across) / 110.0f);
            c.set(x, y, Color::hex(0xfff0c2, k));
        }
    return c;
}

// Light on a clue panel (drawn additively and stretched along the line): a soft
// beam across the line, uniform along it.
Canvas panelLight(bool horizontal) {
    Canvas c(CELL, CELL);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            float across = (horizontal ? y : x) + 0.5f - CELL / 2.0f;
            float k = std::exp(-(across * across) / 120.0f);
            c.set(x, y, Color::hex(0xffd98a, 0.85f * k));
        }
    return c;
}

// The stroke over a settled clue number; tinted at run time, so white with a
// thin dark rim that keeps it readable over the number.
Canvas clueCross() {
    Canvas c(30, 30);
    auto stroke = [](float x, float y) {
        // A brush stroke from lower left to upper right, thickest in the middle.
        float x0 = 5, y0 = 25, x1 = 25, y1 = 5;
        float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
        float half = 1.2f + 1.5f * std::sin(t * PI);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - half;
    };
    c.glow(stroke, Color{0, 0, 0, 0.45f}, 2.2f);
    c.fill(stroke, Color{1, 1, 1, 1});
    return c;
}

// Frame around the selected colour-layer tab: a gilded ring just outside the
// 38 × 38 tab, with a soft glow (sparkles spawn on its visible pixels).
Canvas tileEdges() {
    const int size = 50;
    Canvas c(size, size);
    float hole = (size - CELL) / 2.0f;
    Sdf outer = roundedRect(1.5f, 1.5f, size - 3, size - 3, 8);
    Sdf ringShape = subtract(outer, roundedRect(hole, hole, CELL, CELL, 2));
    c.glow(outer, Color::hex(0xffd27a, 0.55f), 1.5f);
    c.fill(ringShape, [size](float x, float y) {
        float t = (x + y) / (2.0f * size);
        return GOLD_LIGHT.mix(GOLD, std::clamp(t * 1.4f, 0.0f, 1.0f))
            .mix(GOLD_DARK, std::clamp((t - 0.6f) * 1.6f, 0.0f, 1.0f));
    });
    // A dark line against the tab gives the gold a carved edge.
    c.fill(subtract(roundedRect(hole - 1, hole - 1, CELL + 2, CELL + 2, 3),
                    roundedRect(hole, hole, CELL, CELL, 2)),
           INK.withAlpha(0.7f), 0.8f);
    // Small gems in the corners.
    for (float gx : {5.5f, size - 5.5f})
        for (float gy : {5.5f, size - 5.5f}) {
            c.fill(circle(gx, gy, 2.6f), Color::hex(0xfff6d8));
            c.glow(circle(gx, gy, 2.6f), Color::hex(0xfff0b0, 0.7f), 3);
        }
    return c;
}

// Board frame source: 86 × 86, of which only the outer 24-pixel border is used
// (cut into corners and stretched edges around the grid). The visible rim hugs
// the grid within 5 pixels: the clue panels start 7 pixels out and the nearest
// clue numbers reach to about 5 pixels from the grid.
Canvas boardFrame() {
    const float size = 86, border = 24, rim = 5;
    Canvas c(86, 86);
    float o = border - rim; // rim's outer edge
    Sdf outer = roundedRect(o, o, size - 2 * o, size - 2 * o, 6);
    Sdf hole = roundedRect(border, border, size - 2 * border, size - 2 * border, 0.01f);
    Sdf rimShape = subtract(outer, hole);
    // A soft shadow just outside the rim separates it from the backdrop.
    c.glow(outer, INK.withAlpha(0.45f), 2.5f);
    c.fill(rimShape, [=](float x, float y) {
        // Across the rim: dark outer lip, bright gold crest, darker inner lip.
        float dx = std::max({border - x, x - (size - border), 0.0f});
        float dy = std::max({border - y, y - (size - border), 0.0f});
        float depth = std::clamp(std::max(dx, dy) / rim, 0.0f, 1.0f); // 0 inner, 1 outer
        float crest = std::exp(-std::pow((depth - 0.45f) / 0.28f, 2.0f));
        Color base = GOLD_DARK.mix(GOLD, 0.35f);
        return base.mix(GOLD_LIGHT, crest * 0.85f);
    });
    c.fill(subtract(roundedRect(border - 1, border - 1, size - 2 * border + 2,
                                size - 2 * border + 2, 0.5f),
                    hole),
           INK.withAlpha(0.8f), 0.8f);
    // A moonstone set into each corner of the rim.
    for (float gx : {o + 1.5f, size - o - 1.5f})
        for (float gy : {o + 1.5f, size - o - 1.5f}) {
            c.fill(circle(gx, gy, 3.8f), GOLD_DARK);
            c.fill(circle(gx, gy, 2.9f),
                   radialGradient(gx - 1, gy - 1, 4, Color::hex(0xf4fbff), Color::hex(0x7fa7d8)));
        }
    return c;
}

// The sparkle sweep over opened picture cells, drawn additively at a low alpha:
// 16 frames of a bright band crossing the cell from lower left to upper right
// with a four-pointed glint at its peak.
Canvas blinkStrip() {
    const int frames = 16;
    Canvas c(CELL * frames, CELL);
    for (int f = 0; f < frames; ++f) {
        float phase = static_cast<float>(f) / (frames - 1);
        float envelope = std::sin(phase * PI);
        float front = -1.3f + 2.6f * phase; // band centre along the sweep
        float glint = std::pow(
            std::max(0.0f, std::sin(std::clamp((phase - 0.2f) / 0.6f, 0.0f, 1.0f) * PI)), 1.5f);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                float u = (x + 0.5f) / CELL * 2 - 1, v = (y + 0.5f) / CELL * 2 - 1;
                float along = (u - v) / 1.4142f; // up-right is positive
                float band = std::exp(-std::pow((along - front) / 0.28f, 2.0f)) * envelope;
                float r = std::hypot(u, v);
                float arms = std::exp(-std::abs(u) * 14) * std::exp(-std::abs(v) * 2.2f) +
                             std::exp(-std::abs(v) * 14) * std::exp(-std::abs(u) * 2.2f);
                float star = glint * (arms * 0.9f + std::exp(-r * r * 30));
                float edgeFade =
                    std::clamp((1 - std::max(std::abs(u), std::abs(v))) * 6, 0.0f, 1.0f);
                float k = std::clamp((band * 0.85f + star) * edgeFade, 0.0f, 1.0f);
                if (k > 0.002f) c.set(f * CELL + x, y, Color::hex(0xfff6dc, k));
            }
    }
    return c;
}

} // namespace

std::vector<NamedImage> drawBoardPieces() {
    std::vector<NamedImage> out;
    out.push_back(image("cell-cap", cellCap()));
    out.push_back(image("cell-cross", cellCross()));
    out.push_back(image("cell-light-h", cellLight(true)));
    out.push_back(image("cell-light-v", cellLight(false)));
    out.push_back(image("cell-hl-h2", panelLight(true)));
    out.push_back(image("cell-hl-v2", panelLight(false)));
    out.push_back(image("cross-03", clueCross()));
    out.push_back(image("tile-edges", tileEdges()));
    out.push_back(image("frame2-b", boardFrame()));
    out.push_back(image("blink@38x38x16", blinkStrip()));
    return out;
}

} // namespace art
