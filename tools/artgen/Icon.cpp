#include "Generators.h"

#include <cmath>

namespace art {

// The window icon: a sprig of moss with a lantern glow on a night-forest
// tile.
platform::Pixmap drawIcon(int size) {
    Canvas c(size, size);
    float s = size / 64.0f;
    c.fill(roundedRect(2 * s, 2 * s, 60 * s, 60 * s, 12 * s),
           verticalGradient(2 * s, Color::hex(0x123a5c), 62 * s, Color::hex(0x0b2233)), s);
    c.glow(circle(40 * s, 22 * s, 4 * s), Color::hex(0xffd36b, 0.8f), 22 * s);
    c.fill(circle(40 * s, 22 * s, 5 * s), Color::hex(0xffe9a8), s);
    // The stem curls from the bottom left towards the light.
    Sdf stem = unite(segment(16 * s, 54 * s, 24 * s, 36 * s, 3.2f * s),
                     segment(24 * s, 36 * s, 34 * s, 24 * s, 2.6f * s));
    c.fill(stem, Color::hex(0x3d7a3a), s);
    struct LeafSpec {
        float x0, y0, x1, y1, w;
    };
    const LeafSpec leaves[] = {{20, 46, 8, 38, 4.5f},  {21, 44, 32, 44, 4.5f},
                               {25, 35, 14, 26, 4.2f}, {27, 33, 38, 36, 4.2f},
                               {31, 27, 24, 16, 3.8f}, {33, 25, 44, 28, 3.6f}};
    for (const LeafSpec& l : leaves) {
        Sdf shape = leaf(l.x0 * s, l.y0 * s, l.x1 * s, l.y1 * s, l.w * s);
        c.fill(
            shape,
            radialGradient(l.x0 * s, l.y0 * s, 14 * s, Color::hex(0x8fd16a), Color::hex(0x4f9a45)),
            s);
    }
    c.fill(circle(48 * s, 46 * s, 1.6f * s), Color::hex(0xfff3c4, 0.9f), s);
    c.fill(circle(12 * s, 14 * s, 1.2f * s), Color::hex(0xfff3c4, 0.7f), s);
    return c.toPixmap();
}

} // namespace art
