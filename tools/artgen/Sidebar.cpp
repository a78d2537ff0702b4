// The game screen's sidebar and what lives on it: the strip itself (a mossy
// tree trunk beside a dark niche that holds the controls), the colour-layer
// bar, the flying fairy, the solved-layer mark, and the fairy and lantern
// icons and picture tile of the level-complete dialog.
#include "Figures.h"
#include "Generators.h"
#include "Glyphs.h"

#include <cmath>
#include <cstdint>
#include <tuple>

namespace art::ui {

namespace {

constexpr float PI = 3.14159265f;

// The controls of the sidebar are centred between x = 83 and 91; the niche
// behind them is centred there too, and the trunk fills the rest.
constexpr float NICHE_X = 86;
constexpr float NICHE_W = 42;

float trunkEdge(float y, float base, float wobble, float phase) {
    return base + wobble * std::sin(y * 0.021f + phase) +
           wobble * 0.5f * std::sin(y * 0.057f + phase * 2);
}

Canvas sidebar() {
    const int w = 110, h = 768;
    Canvas c(w, h);
    // Night sky behind everything, fading in from the left edge so the strip
    // melts into the picture behind the board.
    c.fill([](float, float) { return -1.0f; },
           [](float x, float y) {
               Color top = Color::hex(0x132845), bottom = Color::hex(0x0a1524);
               Color col = top.mix(bottom, y / 768.0f);
               col.a = std::min(1.0f, 0.35f + x / 14.0f);
               return col;
           });
    // The trunk: wavy edges, bark grooves, moss.
    Sdf trunk = [](float x, float y) {
        float left = trunkEdge(y, 8, 3, 0.3f), right = trunkEdge(y, 54, 4, 1.7f);
        return std::max(left - x, x - right);
    };
    c.fill(trunk, [](float x, float y) {
        float shade = 0.5f + 0.5f * std::sin(x * 0.11f + 0.6f);
        Color bark = Color::hex(0x2b2416).mix(Color::hex(0x3d3320), shade * 0.6f);
        return bark.mix(Color::hex(0x17130c), y / 1200.0f);
    });
    // Bark: dark grooves with a lit ridge beside each.
    for (int g = 0; g < 6; ++g) {
        float gx = 14 + g * 7.0f, phase = g * 1.3f;
        auto along = [gx, phase](float y) { return gx + 2.2f * std::sin(y * 0.03f + phase); };
        Sdf groove = [along](float x, float y) { return std::abs(x - along(y)) - 0.7f; };
        Sdf ridge = [along](float x, float y) { return std::abs(x - along(y) - 2.0f) - 0.6f; };
        c.fill(intersect(ridge, grow(trunk, -3)), Color::hex(0x6a5a3a, 0.35f));
        c.fill(intersect(groove, grow(trunk, -3)), Color::hex(0x120e08, 0.6f));
    }
    innerEdge(c, trunk, Color::hex(0x0a0805, 0.6f), 8);
    std::uint32_t seed = 7;
    auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0f;
    };
    // Tufts of moss: little clusters of tiny leaves along the trunk's edge.
    for (int i = 0; i < 34; ++i) {
        float y = 8 + rnd() * (h - 16), x = trunkEdge(y, 8, 3, 0.3f) + 3 + rnd() * 8;
        Box box = Box::around(x, y, 9);
        for (int k = 0; k < 4; ++k) {
            float a = rnd() * 2 * PI, len = 3 + rnd() * 3;
            Sdf blade = leaf(x, y, x + std::cos(a) * len, y + std::sin(a) * len, 1.3f);
            fillIn(c, blade, Color::hex(0x5f9a40, 0.55f + rnd() * 0.3f), 1.0f, box);
        }
    }
    // Two small glowing toadstools at the foot of the trunk.
    for (auto [mx, my, ms] : {std::tuple{20.0f, 752.0f, 1.0f}, std::tuple{36.0f, 758.0f, 0.7f}}) {
        softDot(c, mx, my - 6 * ms, 14 * ms, Color::hex(0x9fe8ff, 0.3f));
        Sdf stalk = roundedBox(mx, my, 3.5f * ms, 10 * ms, 1.5f * ms);
        Sdf cap = intersect(ellipse(mx, my - 4 * ms, 8 * ms, 6 * ms),
                            [my, ms](float, float y) { return y - (my - 4 * ms); });
        c.fill(stalk, Color::hex(0xe8f4ff));
        c.fill(cap, verticalGradient(my - 10 * ms, Color::hex(0xbff2ff), my - 4 * ms,
                                     Color::hex(0x4aa8d8)));
        c.fill(circle(mx - 2.5f * ms, my - 7 * ms, 1.1f * ms), Color{1, 1, 1, 0.9f});
        c.fill(circle(mx + 2.8f * ms, my - 6 * ms, 0.9f * ms), Color{1, 1, 1, 0.9f});
    }
    // A gold vine winding down the trunk, with leaves.
    Sdf vine = [](float x, float y) {
        return std::abs(x - (31 + 15 * std::sin(y * 0.035f))) - 1.4f;
    };
    c.fill(grow(vine, 1.0f), Color::hex(0x0a0805, 0.6f));
    c.fill(vine, verticalGradient(0, tone::GOLD, h, tone::GOLD_DARK));
    for (float y = 10; y < h; y += 26) {
        float x = 31 + 15 * std::sin(y * 0.035f);
        float slope = 15 * 0.035f * std::cos(y * 0.035f);
        float side = (static_cast<int>(y / 26) % 2 == 0) ? 1.0f : -1.0f;
        float tx = x + side * 9, ty = y + 7 + slope * side * 3;
        Sdf l = leaf(x, y, tx, ty, 3.2f);
        Box box = Box::around(x, y, 14);
        fillIn(c, grow(l, 1.0f), Color::hex(0x0a0805, 0.6f), 1.0f, box);
        fillIn(c, l, linear(x, y, Color::hex(0x9fd46a), tx, ty, Color::hex(0x3f7a34)), 1.0f, box);
    }
    // The niche that holds the controls.
    const Sdf niche = roundedBox(NICHE_X, h / 2.0f, NICHE_W, h - 16, 22);
    c.fill(grow(niche, 2.5f), verticalGradient(0, tone::GOLD_LIGHT, h, tone::GOLD_DARK));
    c.fill(grow(niche, 1.0f), tone::INK.withAlpha(0.85f));
    c.fill(niche, verticalGradient(0, Color::hex(0x0f2036), h, Color::hex(0x07101c)));
    softDot(c, NICHE_X, 10, 90, Color::hex(0x6f93c0, 0.18f));
    innerEdge(c, niche, tone::INK.withAlpha(0.6f), 10);
    for (int i = 0; i < 26; ++i) {
        float x = NICHE_X - NICHE_W / 2 + 6 + rnd() * (NICHE_W - 12), y = 20 + rnd() * (h - 40);
        softDot(c, x, y, 1.2f + rnd() * 1.4f, Color::hex(0xfff4d2, 0.2f + rnd() * 0.3f));
    }
    return c;
}

// The colour-layer bar: a tall dark panel with a gold edge; the arrow
// buttons sit at its ends and the colour tabs (38 × 38) stack between them.
Canvas colourBar() {
    const int w = 64, h = 400;
    Canvas c(w, h);
    const Sdf shape = roundedBox(w / 2.0f, h / 2.0f, w - 6, h - 6, 20);
    shadow(c, shape, 0, 2, 3, tone::INK.withAlpha(0.5f));
    c.fill(shape, verticalGradient(0, tone::GOLD_LIGHT, h, tone::GOLD_DARK));
    const Sdf body = grow(shape, -2.5f);
    c.fill(body, verticalGradient(0, Color::hex(0x10243c, 0.96f), h, Color::hex(0x081220, 0.96f)));
    innerEdge(c, body, tone::INK.withAlpha(0.6f), 8);
    // Quiet grooves behind the arrow buttons at both ends.
    for (float y : {22.0f, h - 22.0f})
        c.fill(roundedBox(w / 2.0f, y, 48, 30, 13), Color::hex(0x000000, 0.25f), 2);
    return c;
}

// The fairy in flight: four frames of wing beats.
std::vector<Canvas> flyingFairy() {
    std::vector<Canvas> frames;
    for (float wing : {1.2f, 0.3f, -0.9f, 0.3f}) {
        Canvas c(40, 40);
        drawFairy(c, 20, 21, 15, wing, 1.0f);
        frames.push_back(std::move(c));
    }
    return frames;
}

// The mark on a solved layer's tab: a cream check with a dark outline and a
// soft gold halo, leaving the tile's colour visible around it.
Canvas layerComplete() {
    Canvas c(38, 38);
    Sdf mark = glyph::check(19, 19, 12);
    softDot(c, 19, 19, 17, tone::INK.withAlpha(0.35f));
    c.glow(mark, tone::GOLD_LIGHT.withAlpha(0.6f), 4);
    c.fill(grow(mark, 1.8f), tone::INK.withAlpha(0.9f));
    c.fill(mark, verticalGradient(8, Color{1, 1, 1}, 30, tone::GOLD_LIGHT));
    return c;
}

Canvas fairyIcon() {
    Canvas c(48, 48);
    drawFairy(c, 24, 25, 19, 0.4f, 1.0f);
    return c;
}

Canvas lanternIcon() {
    Canvas c(44, 52);
    drawLantern(c, 22, 26, 24, true);
    return c;
}

// A small white tile with a soft bevel: one cell of the solved picture, tinted
// with the cell's colour by the game.
Canvas pictureTile() {
    Canvas c(20, 20);
    Sdf tile = roundedBox(10, 10, 19, 19, 3.5f);
    c.fill(tile, verticalGradient(0, Color{1, 1, 1}, 20, Color::hex(0xc8c8c8)));
    innerEdge(c, tile, Color::hex(0x000000, 0.25f), 2.5f);
    c.fill(intersect(grow(tile, -2.5f), [](float, float y) { return y - 7; }),
           Color{1, 1, 1, 0.35f});
    return c;
}

} // namespace

std::vector<Picture> drawSidebarArt() {
    std::vector<Picture> out;
    out.push_back(single("sidebar", sidebar()));
    out.push_back(single("bar-colors", colourBar()));
    out.push_back(strip("fairy-01-fly", flyingFairy()));
    out.push_back(single("lyr-complete", layerComplete()));
    out.push_back(single("icon-fairy", fairyIcon()));
    out.push_back(single("icon-lantern", lanternIcon()));
    out.push_back(single("pic-tile", pictureTile()));
    return out;
}

} // namespace art::ui
