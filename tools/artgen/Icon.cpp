#include "Generators.h"

#include <algorithm>
#include <cmath>

namespace art {

// The game's icon: a sprig of moss with a lantern glow on a night-forest
// tile. It is drawn afresh for every size rather than scaled: edges stay one
// pixel soft at any size, small icons keep only the shapes that still read
// (a fuller tile, fewer and bigger leaves, no specks), and large ones gain
// leaf veins, more specks and a rim of moonlight along the tile's top.
platform::Pixmap drawIcon(int size) {
    Canvas c(size, size);
    const float s = size / 64.0f;
    const float edge = 1.0f;
    const bool small = size <= 32;
    const bool large = size >= 128;

    const float inset = small ? 0.5f : 2.0f;
    const float corner = small ? 10.0f : 12.0f;
    const Sdf tile =
        roundedRect(inset * s, inset * s, (64 - 2 * inset) * s, (64 - 2 * inset) * s, corner * s);
    c.fill(
        tile,
        verticalGradient(inset * s, Color::hex(0x123a5c), (64 - inset) * s, Color::hex(0x0b2233)),
        edge);
    if (large) {
        // Moonlight catches the upper edge of the tile.
        const Sdf inner =
            roundedRect((inset + 1.2f) * s, (inset + 1.6f) * s, (64 - 2 * inset - 2.4f) * s,
                        (64 - 2 * inset - 2.4f) * s, (corner - 1.2f) * s);
        c.fill(subtract(tile, inner),
               verticalGradient(inset * s, Color::hex(0x7fb0d8, 0.45f), 26 * s,
                                Color::hex(0x7fb0d8, 0.0f)),
               edge);
    }

    c.glow(circle(40 * s, 22 * s, 4 * s), Color::hex(0xffd36b, 0.8f), (small ? 16 : 22) * s);
    c.fill(circle(40 * s, 22 * s, (small ? 6 : 5) * s), Color::hex(0xffe9a8), edge);

    // The stem curls from the bottom left towards the light.
    const float stemWidth = small ? 4.5f : 3.2f;
    const Sdf stem =
        unite(segment(16 * s, 54 * s, 24 * s, 36 * s, std::max(stemWidth * s, 1.2f)),
              segment(24 * s, 36 * s, 34 * s, 24 * s, std::max((stemWidth - 0.6f) * s, 1.0f)));
    c.fill(stem, Color::hex(0x3d7a3a), edge);

    struct LeafSpec {
        float x0, y0, x1, y1, w;
    };
    const std::vector<LeafSpec> leaves =
        small ? std::vector<LeafSpec>{{20, 46, 6, 37, 6.0f},
                                      {22, 43, 35, 44, 6.0f},
                                      {27, 33, 14, 22, 5.6f},
                                      {31, 27, 44, 30, 5.2f}}
              : std::vector<LeafSpec>{{20, 46, 8, 38, 4.5f},  {21, 44, 32, 44, 4.5f},
                                      {25, 35, 14, 26, 4.2f}, {27, 33, 38, 36, 4.2f},
                                      {31, 27, 24, 16, 3.8f}, {33, 25, 44, 28, 3.6f}};
    for (const LeafSpec& l : leaves) {
        Sdf shape = leaf(l.x0 * s, l.y0 * s, l.x1 * s, l.y1 * s, l.w * s);
        c.fill(
            shape,
            radialGradient(l.x0 * s, l.y0 * s, 14 * s, Color::hex(0x8fd16a), Color::hex(0x4f9a45)),
            edge);
        if (large) {
            // A vein from the leaf's base most of the way to its tip.
            const float tx = l.x0 + (l.x1 - l.x0) * 0.7f, ty = l.y0 + (l.y1 - l.y0) * 0.7f;
            c.fill(segment(l.x0 * s, l.y0 * s, tx * s, ty * s, 0.35f * s),
                   Color::hex(0xc4ec9a, 0.55f), edge);
        }
    }

    if (small) return c.toPixmap();
    struct Speck {
        float x, y, r, alpha;
    };
    std::vector<Speck> specks = {{48, 46, 1.6f, 0.9f}, {12, 14, 1.2f, 0.7f}};
    if (large) {
        specks.push_back({54, 34, 0.9f, 0.6f});
        specks.push_back({24, 9, 0.8f, 0.5f});
        specks.push_back({8, 28, 0.7f, 0.45f});
    }
    for (const Speck& p : specks)
        c.fill(circle(p.x * s, p.y * s, p.r * s), Color::hex(0xfff3c4, p.alpha), edge);
    return c.toPixmap();
}

} // namespace art
