// The twelve fill tiles of opened picture cells in monochrome levels. Each is
// a bright, saturated gem-like tile with its own motif, so any of them reads
// as "filled" against the dark slate of the closed tiles.
#include "CellArt.h"
#include "Generators.h"
#include "Noise.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace art {

namespace {

// Used as the half-turn in angles: the second amber star's PI / 4 offset and the hexagon corners
// at PI / 3 steps.
constexpr float PI = 3.14159265f;
constexpr float MID = CELL / 2.0f;

using Motif = std::function<void(Canvas&, const Sdf& face)>;

// Paints the bevelled cell from `relief`, then the motif over it. Every motif is handed cellFace()
// so it can clip to the raised face. `top` and `bottom` set the face gradient and the seam, light
// and dark colours; `seed` only changes the grain noise, so tiles with similar colours still
// differ in texture.
Canvas fillTile(std::uint32_t top, std::uint32_t bottom, std::uint32_t seed, const Motif& motif) {
    Color t = Color::hex(top), b = Color::hex(bottom);
    Canvas c(CELL, CELL);
    CellRelief relief;
    relief.seam = scaled(b, 0.32f);
    relief.light = lighter(t, 0.4f);
    relief.dark = scaled(b, 0.62f);
    relief.face = [t, b, seed](float x, float y) {
        float grain = fbm(x / 6.0f, y / 6.0f, 3, seed) - 0.5f;
        // The sheen peaks at (11, 10) and falls off with distance. At the centre exp(0) = 1
        // lightens by 0.16; 11 px away exp(−121/120) ≈ 0.37 lightens by about 0.06.
        float sheen = std::exp(-((x - 11) * (x - 11) + (y - 10) * (y - 10)) / 120.0f);
        // The colour blends top to bottom by y / CELL. It is then scaled by 1 plus a tenth of the
        // grain (fbm minus 0.5) and lightened by the sheen.
        return lighter(scaled(t.mix(b, y / CELL), 1 + grain * 0.10f), sheen * 0.16f);
    };
    drawCellRelief(c, relief);
    // Drawn after the relief so the motif lies on top of the bevel instead of under it.
    motif(c, cellFace());
    return c;
}

// Intersection keeps only points inside both shapes, so a motif reaching past the face is cut off
// at the face's edge.
Sdf clip(const Sdf& shape, const Sdf& face) {
    return intersect(shape, face);
}

void amberGlow(Canvas& c, const Sdf&) {
    // A soft glow first, then two four-pointed stars. The second is smaller and turned by PI / 4,
    // so its points fall between the first one's points.
    c.glow(circle(MID, MID, 3), Color::hex(0xfff3c0, 0.8f), 13);
    c.fill(star(MID, MID, 10, 2.0f, 4), Color::hex(0xfffbe8));
    c.fill(star(MID, MID, 5, 1.4f, 4, PI / 4), Color::hex(0xfffbe8, 0.8f));
}

void emeraldLeaf(Canvas& c, const Sdf&) {
    Sdf shape = leaf(10, 29, 29, 9, 7.5f);
    // A drop shadow: sampling the leaf at (x − 0.8, y + 1.2) draws a copy shifted 0.8 px right and
    // 1.2 px up, under the leaf.
    c.fill([shape](float x, float y) { return shape(x - 0.8f, y + 1.2f); },
           Color::hex(0x0c4a26, 0.45f), 1.5f);
    c.fill(shape, verticalGradient(9, Color::hex(0xb6f5a8), 29, Color::hex(0x6ccf7c)));
    c.fill(segment(11, 28, 27, 11, 1.1f), Color::hex(0x2f9a52, 0.85f));
    // Veins branch at 35, 55 and 75 % along the midrib from (11, 28) to (27, 11). At t = 0.55 the
    // branch point is (19.8, 18.65); one vein runs up-left from it and one down-right.
    for (float t : {0.35f, 0.55f, 0.75f}) {
        float x = 11 + 16 * t, y = 28 - 17 * t;
        c.fill(segment(x, y, x - 4.5f, y - 3.5f, 0.9f), Color::hex(0x2f9a52, 0.7f));
        c.fill(segment(x, y, x + 3.5f, y + 4.5f, 0.9f), Color::hex(0x2f9a52, 0.7f));
    }
}

void sapphireStar(Canvas& c, const Sdf&) {
    Sdf shape = star(MID, MID + 0.8f, 11, 4.6f, 5);
    c.glow(shape, Color::hex(0xffe39a, 0.6f), 5);
    c.fill(shape, radialGradient(MID - 2, MID - 3, 12, Color::hex(0xfff6cf), Color::hex(0xf0b23c)));
}

void rubyRose(Canvas& c, const Sdf& face) {
    // A spiral of petals: distance to the curve r = 2.2 + 1.35·θ.
    Sdf spiral = [](float x, float y) {
        float dx = x - MID, dy = y - MID;
        float r = std::hypot(dx, dy), theta = std::atan2(dy, dx) + PI;
        float best = 1e9f;
        for (int k = 0; k < 3; ++k) {
            float curve = 2.2f + 1.35f * (theta + 2 * PI * k);
            best = std::min(best, std::abs(r - curve));
        }
        return std::max(best - 1.1f, r - 14.0f);
    };
    c.fill(circle(MID, MID, 13.5f), Color::hex(0xff8fa6, 0.25f));
    c.fill(clip(spiral, face), Color::hex(0xffc2cf, 0.85f));
}

void mossDots(Canvas& c, const Sdf&) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Odd rows shift 2 px right and even rows 1 px left, staggering the grid. Row 1, col 0
            // lands at (12.5, 19). Radius alternates in a checkerboard: 3.2 where row + col is
            // even, 2.6 where odd.
            float x = 10.5f + 8.5f * col + (row % 2 ? 2.0f : -1.0f), y = 10.5f + 8.5f * row;
            float r = (row + col) % 2 ? 2.6f : 3.2f;
            // The dark copy is offset (0.5, 0.8) to act as a shadow below the bright dot.
            c.fill(circle(x + 0.5f, y + 0.8f, r), Color::hex(0x2e4a0c, 0.4f));
            c.fill(circle(x, y, r),
                   radialGradient(x - 1, y - 1, r + 1, Color::hex(0xeeffb0), Color::hex(0xb8e060)));
        }
}

void amethystFacets(Canvas& c, const Sdf&) {
    // Four facets meeting at a raised table in the middle.
    const float a = 4, b = 34, lo = 13, hi = 25;
    c.fill(polygon({{a, a}, {b, a}, {hi, lo}, {lo, lo}}), Color::hex(0xe6c8ff, 0.55f));
    c.fill(polygon({{a, a}, {lo, lo}, {lo, hi}, {a, b}}), Color::hex(0xd2a8ff, 0.35f));
    c.fill(polygon({{b, a}, {b, b}, {hi, hi}, {hi, lo}}), Color::hex(0x3d1470, 0.30f));
    c.fill(polygon({{a, b}, {lo, hi}, {hi, hi}, {b, b}}), Color::hex(0x2a0c55, 0.38f));
    c.fill(roundedRect(lo, lo, hi - lo, hi - lo, 1),
           radialGradient(lo + 2, lo + 2, 14, Color::hex(0xf4e6ff), Color::hex(0xb988f0)));
}

void tealRipples(Canvas& c, const Sdf& face) {
    for (float r : {4.0f, 9.0f, 14.0f, 19.0f}) {
        // Outer rings fade: r = 4 gives alpha 0.75, r = 19 gives 0.375.
        float alpha = 0.85f - r * 0.025f;
        // A darker ring offset 1 px down-right is drawn first as each bright ring's shadow.
        c.fill(clip(ring(MID + 1, MID + 1, r, 1.6f), face), Color::hex(0x0c5453, 0.35f));
        c.fill(clip(ring(MID, MID, r, 1.5f), face), Color::hex(0xc8fffb, alpha));
    }
    c.fill(circle(MID, MID, 1.6f), Color::hex(0xeafffd));
}

void emberLeaf(Canvas& c, const Sdf&) {
    // A tall central leaf from (MID, 31) up to (MID, 7) is united with two side leaves angled out
    // to x = 7 and x = 31.
    Sdf shape = unite(unite(leaf(MID, 31, MID, 7, 6.5f), leaf(MID, 29, 7, 15, 5)),
                      leaf(MID, 29, 31, 15, 5));
    // Shadow copy shifted 0.8 px right and 1.0 px down.
    c.fill([shape](float x, float y) { return shape(x - 0.8f, y - 1.0f); },
           Color::hex(0x6a1a05, 0.45f), 1.5f);
    c.fill(shape, verticalGradient(7, Color::hex(0xffe08a), 31, Color::hex(0xffb347)));
    c.fill(segment(MID, 33, MID, 12, 1.0f), Color::hex(0xc4561b, 0.85f));
    c.fill(segment(MID, 27, 11, 17, 0.8f), Color::hex(0xc4561b, 0.7f));
    c.fill(segment(MID, 27, 27, 17, 0.8f), Color::hex(0xc4561b, 0.7f));
}

void honeycomb(Canvas& c, const Sdf& face) {
    // Corners at multiples of 60° starting on the +x axis, so the hexagons have flat tops and
    // bottoms.
    auto hexagon = [](float cx, float cy, float r) {
        std::vector<std::pair<float, float>> corners;
        for (int i = 0; i < 6; ++i)
            corners.emplace_back(cx + r * std::cos(PI / 3 * i), cy + r * std::sin(PI / 3 * i));
        return polygon(corners);
    };
    // Flat-topped hexagons tile with columns 1.5·r apart and rows √3·r apart, with odd columns
    // shifted half a row. With r = 7.2 that is 10.8 by about 12.47.
    const float r = 7.2f, w = r * 1.5f, h = r * 1.7320508f;
    // Columns and rows start at −1 so partial cells also cover the tile's edges; clipping to the
    // face trims them.
    for (int col = -1; col <= 3; ++col)
        for (int row = -1; row <= 3; ++row) {
            // col % 2 is −1 for col = −1, which is still true, so that column shifts like the
            // other odd ones.
            float cx = 4 + col * w, cy = 4 + row * h + (col % 2 ? h / 2 : 0);
            Sdf cell = hexagon(cx, cy, r - 1.1f);
            c.fill(clip(cell, face), Color::hex(0xfff0b0, 0.35f));
            // The wall is the band between a hexagon 0.3 px larger than r and the cell 1.1 px
            // smaller. The bands of neighbouring cells overlap into shared walls.
            c.fill(clip(subtract(hexagon(cx, cy, r + 0.3f), cell), face),
                   Color::hex(0xa8620a, 0.75f));
        }
}

void moonstone(Canvas& c, const Sdf&) {
    // A crescent: the circle at (17, 20) with radius 10, minus a circle of radius 8.5 moved up and
    // right to (22, 16).
    Sdf moon = subtract(circle(17, 20, 10), circle(22, 16, 8.5f));
    c.glow(moon, Color::hex(0xffffff, 0.6f), 5);
    c.fill(moon, radialGradient(12, 22, 12, Color::hex(0xfffdf0), Color::hex(0xffe9a6)));
    c.fill(star(28, 26, 3.2f, 0.9f, 4), Color::hex(0xfffdf0));
    c.fill(star(27, 9, 2.2f, 0.7f, 4), Color::hex(0xfffdf0, 0.9f));
}

void fireflies(Canvas& c, const Sdf&) {
    const float spots[][3] = {{12, 13, 2.6f}, {25, 17, 2.1f}, {16, 27, 1.8f}, {28, 29, 1.4f}};
    for (const auto& s : spots) {
        // Each glow spreads four times the dot's radius, so bigger fireflies shine further.
        c.glow(circle(s[0], s[1], s[2]), Color::hex(0xf2ff8c, 0.75f), s[2] * 4);
        c.fill(circle(s[0], s[1], s[2]), Color::hex(0xfdffe0));
    }
}

void toadstool(Canvas& c, const Sdf& face) {
    const float spots[][3] = {{12, 12, 3.8f}, {25, 10, 2.6f}, {21, 21, 4.2f},
                              {9, 26, 2.4f},  {30, 26, 3.0f}, {17, 32, 1.8f}};
    for (const auto& s : spots) {
        // Spots near the edges, such as (30, 26) and (17, 32), reach past the face, so both the
        // shadow and the spot are clipped.
        c.fill(clip(circle(s[0] + 0.6f, s[1] + 0.8f, s[2]), face), Color::hex(0x5a0d06, 0.35f));
        c.fill(clip(circle(s[0], s[1], s[2]), face),
               radialGradient(s[0] - 1, s[1] - 1, s[2] + 1, Color::hex(0xffffff),
                              Color::hex(0xffe6d2)));
    }
}

} // namespace

// Tile i is saved as assets/images/fill-ii.png with seed 40 + i. For example, i = 7 gives
// fill-07.png, drawn with emberLeaf on 0xff8a3a over 0xcf4a16 with seed 47.
std::vector<NamedImage> drawMonoFills() {
    struct Design {
        std::uint32_t top, bottom;
        Motif motif;
    };
    const Design designs[12] = {
        {0xffcf5a, 0xe08a1a, amberGlow},    {0x5fd57a, 0x23884a, emeraldLeaf},
        {0x5a9cff, 0x2a58c8, sapphireStar}, {0xf0506a, 0xa8203f, rubyRose},
        {0xa6cf4a, 0x5e8d22, mossDots},     {0xb684f0, 0x6a3ab4, amethystFacets},
        {0x3ed6cc, 0x138a86, tealRipples},  {0xff8a3a, 0xcf4a16, emberLeaf},
        {0xffd760, 0xe09a20, honeycomb},    {0xaab8ff, 0x6a7ee0, moonstone},
        {0x38b48e, 0x1c6e62, fireflies},    {0xf4603e, 0xb82a1c, toadstool},
    };
    std::vector<NamedImage> out;
    for (int i = 0; i < 12; ++i) {
        char key[32];
        // %02d pads to two digits, matching the fill-00 … fill-11 names.
        std::snprintf(key, sizeof key, "fill-%02d", i);
        const Design& d = designs[i];
        Canvas tile = fillTile(d.top, d.bottom, 40u + static_cast<std::uint32_t>(i), d.motif);
        out.push_back({std::string("assets/images/") + key + ".png", tile.toPixmap()});
    }
    return out;
}

} // namespace art
