// The main menu's own pictures: the title lettering and the arched bar that
// holds the menu buttons.
#include "Generators.h"
#include "SheetFont.h"
#include "UiStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::ui {

namespace {

// Coverage of lettering (or any picture) as a grid of alpha values.
struct Mask {
    int w, h;
    std::vector<float> a;
    float at(int x, int y) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[static_cast<std::size_t>(y) * w + x];
    }
};

// The bright face of lettering drawn in the font sheet's own colours: the
// sheet's dark outline and shadow are left out, so that the title can be
// outlined and lit afresh at its larger size.
Mask faceOf(const Canvas& c) {
    Mask m{c.width(), c.height(), {}};
    m.a.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            Color p = c.get(x, y);
            float lum = 0.3f * p.r + 0.55f * p.g + 0.15f * p.b;
            float k = std::clamp((lum - 0.3f) / 0.25f, 0.0f, 1.0f);
            m.a[static_cast<std::size_t>(y) * m.w + x] = p.a * k;
        }
    return m;
}

// The mask grown by `radius`, either with a hard edge (an outline) or fading
// out with distance (a glow).
Mask dilate(const Mask& m, float radius, bool soft) {
    Mask out{m.w, m.h, std::vector<float>(m.a.size(), 0.0f)};
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    float v = m.at(x + dx, y + dy);
                    if (v <= best) continue;
                    float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    float k = soft ? std::max(0.0f, 1 - d / radius)
                                   : std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, v * (soft ? k * k : k));
                }
            out.a[static_cast<std::size_t>(y) * m.w + x] = best;
        }
    return out;
}

void paintMask(Canvas& c, const Mask& m, const Paint& paint) {
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float a = m.at(x, y);
            if (a <= 0) continue;
            Color col = paint(x + 0.5f, y + 0.5f);
            col.a *= a;
            c.blend(x, y, col);
        }
}

// Gold lettering with a dark outline and a warm glow, drawn from a coverage mask.
void goldLettering(Canvas& c, const Mask& letters, float top, float bottom) {
    paintMask(c, dilate(letters, 10, true), solid(tone::EMBER.withAlpha(0.3f)));
    paintMask(c, dilate(letters, 2.4f, false), solid(tone::INK.withAlpha(0.92f)));
    paintMask(c, letters,
              vertical3(top, Color::hex(0xfffbe6), (top + bottom) / 2, tone::GOLD_LIGHT, bottom,
                        Color::hex(0xd7852a)));
}

// A curling branch with leaves, from (x0, y0) towards (x1, y1), bending by `bend`.
void branch(Canvas& c, float x0, float y0, float x1, float y1, float bend, int leaves,
            std::uint32_t seed) {
    auto point = [&](float t) {
        float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        float nx = -(y1 - y0), ny = x1 - x0;
        float len = std::hypot(nx, ny);
        float cx = mx + nx / len * bend, cy = my + ny / len * bend;
        float u = 1 - t;
        return std::pair{u * u * x0 + 2 * u * t * cx + t * t * x1,
                         u * u * y0 + 2 * u * t * cy + t * t * y1};
    };
    Sdf stem = [](float, float) { return 1e9f; };
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        auto [ax, ay] = point(static_cast<float>(i) / steps);
        auto [bx, by] = point(static_cast<float>(i + 1) / steps);
        stem = unite(stem, segment(ax, ay, bx, by, 3.2f - 2.0f * i / steps));
    }
    Sdf foliage = [](float, float) { return 1e9f; };
    for (int i = 0; i < leaves; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float t = 0.2f + 0.8f * (i + 0.5f) / leaves;
        auto [ax, ay] = point(t);
        auto [bx, by] = point(std::min(1.0f, t + 0.05f));
        float dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
        float side = (i % 2 == 0) ? 1.0f : -1.0f;
        float size = 10 + (seed >> 28);
        float tx = ax + (dx / len * 0.6f - dy / len * side) * size;
        float ty = ay + (dy / len * 0.6f + dx / len * side) * size;
        foliage = unite(foliage, leaf(ax, ay, tx, ty, size * 0.3f));
    }
    c.fill(grow(unite(stem, foliage), 1.3f), tone::INK.withAlpha(0.8f));
    c.fill(stem, linear(x0, y0, tone::GOLD, x1, y1, tone::GOLD_LIGHT));
    c.fill(foliage, linear(x0, y0 - 20, Color::hex(0xa6dc74), x0, y0 + 30, Color::hex(0x3c7a36)));
}

Canvas title(const std::string& root) {
    const int w = 640, h = 200;
    const SheetFont font = SheetFont::load(root, "caption_44");
    Canvas c(w, h);
    // The moon rises behind the first word.
    softDot(c, 104, 40, 60, Color::hex(0xbcd4ff, 0.2f));
    Sdf moon = subtract(circle(104, 40, 26), circle(116, 32, 23));
    c.glow(moon, Color::hex(0xfff4d2, 0.35f), 10);
    c.fill(moon, linear(80, 20, Color::hex(0xfffbe6), 110, 66, Color::hex(0xf0d88a)));
    // Branches curl in from both sides under the words.
    branch(c, 10, 150, 250, 150, -26, 9, 3);
    branch(c, 636, 156, 430, 150, 24, 8, 5);
    // The words and the number in its medallion.
    const float scale = 1.7f;
    const float textW = font.width("Thicket Tales") * scale;
    Canvas words(w, h);
    const float tx = 268 - textW / 2, ty = 50;
    font.draw(words, "Thicket Tales", tx, ty, scale);
    goldLettering(c, faceOf(words), ty + 15, ty + 85);
    const float mx = 578, my = 98;
    Sdf medal = circle(mx, my, 38);
    c.glow(medal, tone::EMBER.withAlpha(0.4f), 12);
    c.fill(grow(medal, 1.5f), tone::INK.withAlpha(0.9f));
    c.fill(medal, verticalGradient(my - 38, tone::GOLD_LIGHT, my + 38, tone::GOLD_DARK));
    const Sdf face = circle(mx, my, 32);
    c.fill(face, radialGradient(mx, my - 12, 44, Color::hex(0x2f7462), Color::hex(0x0e2c27)));
    innerEdge(c, face, tone::INK.withAlpha(0.5f), 6);
    Canvas two(w, h);
    font.draw(two, "2", mx - font.width("2") * 1.9f / 2, my - 58 * 1.9f / 2 + 2, 1.9f);
    goldLettering(c, faceOf(two), my - 30, my + 30);
    // Fireflies.
    const float flies[][3] = {{40, 60, 3},  {78, 120, 2},     {250, 30, 2.5f}, {470, 40, 3},
                              {610, 40, 2}, {500, 170, 2.5f}, {200, 185, 2}};
    for (const auto& f : flies) {
        softDot(c, f[0], f[1], f[2] * 4, tone::GOLD_LIGHT.withAlpha(0.35f));
        softDot(c, f[0], f[1], f[2], Color{1, 1, 0.9f, 1});
    }
    return c;
}

// The bottom bar of the main menu: an arched panel open at the bottom (its
// lower edge sits on the screen edge), with a leaf crest over the Play button.
Canvas menuBar() {
    const int w = 360, h = 340;
    Canvas c(w, h);
    const Sdf arch = roundedBox4(w / 2.0f, h / 2.0f + 30, w - 16, h + 20, 70, 70, 0, 0);
    shadow(c, arch, 0, 0, 8, tone::INK.withAlpha(0.55f));
    c.fill(arch, verticalGradient(20, tone::GOLD_LIGHT, h, tone::GOLD_DARK));
    const Sdf band = grow(arch, -3);
    c.fill(band, verticalGradient(20, Color::hex(0x1d4a3a, 0.97f), h, Color::hex(0x0d2a22, 0.97f)));
    innerEdge(c, band, tone::INK.withAlpha(0.5f), 4);
    c.fill(grow(arch, -12), verticalGradient(20, tone::GOLD, h, tone::GOLD_DARK));
    const Sdf body = grow(arch, -14);
    c.fill(body, verticalGradient(30, Color::hex(0x1a3556, 0.93f), h, Color::hex(0x0b1829, 0.93f)));
    softDot(c, w / 2.0f, 40, 200, Color::hex(0x6f93c0, 0.15f));
    innerEdge(c, body, tone::INK.withAlpha(0.45f), 22);
    // The crest: a boss on the arch with leaves spreading along it.
    const float cx = w / 2.0f, cy = 16;
    Sdf leaves = [](float, float) { return 1e9f; };
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            float x0 = cx + side * (8 + k * 14), y0 = cy + 2 + k * 3.0f;
            leaves = unite(leaves, leaf(x0, y0, x0 + side * 16, y0 + (k % 2 == 0 ? -7 : 8), 3.8f));
        }
    Sdf boss = circle(cx, cy, 10);
    c.fill(grow(unite(leaves, boss), 1.3f), tone::INK.withAlpha(0.8f));
    c.fill(leaves, linear(cx, cy - 10, Color::hex(0xa6dc74), cx, cy + 15, Color::hex(0x3c7a36)));
    c.fill(boss, radialGradient(cx - 3, cy - 3, 12, Color::hex(0xfff2c0), Color::hex(0xb06a1a)));
    c.fill(circle(cx, cy, 4.5f),
           radialGradient(cx - 1, cy - 1, 5, Color::hex(0x9fe0b0), Color::hex(0x1f6a4a)));
    return c;
}

} // namespace

std::vector<Picture> drawMenuArt(const std::string& root) {
    std::vector<Picture> out;
    out.push_back(single("title", title(root)));
    out.push_back(single("menu-bar", menuBar()));
    return out;
}

} // namespace art::ui
