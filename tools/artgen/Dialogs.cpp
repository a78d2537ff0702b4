// Dialog backgrounds and the pieces that sit on them: the inset panel, the
// 38-px frame, the name field, the text cursor and the volume slider.
#include "Generators.h"
#include "UiStyle.h"

#include <cmath>
#include <cstdint>

namespace art::ui {

namespace {

// A small reproducible sequence for scattering stars.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed) {}
    float next() {
        _state = _state * 1664525u + 1013904223u;
        return (_state >> 8) / 16777216.0f;
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t _state;
};

// The corner ornament of the dialogs: a round gold boss on the border, with
// a vine of small leaves running from it along both edges of the band.
void cornerOrnament(Canvas& c, float bx, float by, float sx, float sy, float bandX, float bandY) {
    Box box = Box::around(bx + sx * 30, by + sy * 30, 46);
    Sdf vine = [](float, float) { return 1e9f; };
    for (int axis = 0; axis < 2; ++axis) {
        // Along x first (sx), then along y (sy); the band centre line passes the boss.
        auto at = [&](float along, float across) {
            return axis == 0 ? std::pair{bx + sx * along, bandY + sy * across}
                             : std::pair{bandX + sx * across, by + sy * along};
        };
        auto [ex, ey] = at(58, 0);
        auto [s0x, s0y] = at(6, 0);
        vine = unite(vine, segment(s0x, s0y, ex, ey, 1.2f));
        for (int k = 0; k < 3; ++k) {
            float along = 16 + k * 15;
            float side = (k % 2 == 0) ? 1.0f : -1.0f;
            auto [ax, ay] = at(along, 0);
            auto [tx, ty] = at(along + 9, side * 4.2f);
            vine = unite(vine, leaf(ax, ay, tx, ty, 2.6f));
        }
    }
    Sdf boss = circle(bx, by, 7.5f);
    fillIn(c, grow(unite(vine, boss), 1.2f), tone::INK.withAlpha(0.75f), 1.0f, box);
    fillIn(c, vine, linear(bx, by, tone::GOLD_LIGHT, bx + sx * 50, by + sy * 50, tone::GOLD), 1.0f,
           box);
    fillIn(c, boss, radialGradient(bx - 2, by - 2, 9, Color::hex(0xfff2c0), Color::hex(0xb06a1a)),
           1.0f, box);
    fillIn(c, circle(bx, by, 3.2f),
           radialGradient(bx - 1, by - 1, 4, Color::hex(0x9fe0b0), Color::hex(0x1f6a4a)), 1.0f,
           box);
}

// A dialog background: a night-sky panel with a forest-green border between
// two gold lines, leaf sprigs in the corners, a few stars, and tree tops
// along the bottom. The top edge stays quiet because captions are written
// across it.
Canvas dialog(int w, int h, std::uint32_t seed) {
    Canvas c(w, h);
    const float m = 8, radius = 28;
    const float cx = w / 2.0f, cy = h / 2.0f;
    const Sdf outer = roundedBox(cx, cy, w - 2 * m, h - 2 * m, radius);
    shadow(c, outer, 0, 3, 6, tone::INK.withAlpha(0.6f));
    c.fill(outer, verticalGradient(m, tone::GOLD_LIGHT, h - m, tone::GOLD_DARK));
    const Sdf band = grow(outer, -3);
    c.fill(band, verticalGradient(m, Color::hex(0x1d4a3a), h - m, Color::hex(0x0d2a22)));
    innerEdge(c, band, tone::INK.withAlpha(0.5f), 4);
    const Sdf line = grow(outer, -13);
    c.fill(line, verticalGradient(m, tone::GOLD, h - m, tone::GOLD_DARK));
    const Sdf body = grow(outer, -15);
    c.fill(body, verticalGradient(m + 15, Color::hex(0x1a3556), h - m, Color::hex(0x0b1829)));
    // Moonlight from above and a dark vignette at the edges.
    softDot(c, cx, m + 20, w * 0.45f, Color::hex(0x6f93c0, 0.16f));
    // Stars, thinning out towards the bottom.
    Scatter rnd(seed);
    const int stars = w * h / 5000;
    for (int i = 0; i < stars; ++i) {
        float x = rnd.range(m + 30, w - m - 30);
        float t = rnd.next();
        float y = m + 26 + t * t * (h - 2 * m - 60);
        float size = rnd.range(0.5f, 1.3f);
        float a = rnd.range(0.25f, 0.6f) * (1 - t * 0.7f);
        softDot(c, x, y, size * 2.2f, Color::hex(0xfff4d2, a));
    }
    // Two rows of tree tops along the bottom edge, the nearer one darker.
    const float ground = h - m - 15;
    const Box strip = Box::of(m, ground - 70, w - 2 * m, 78);
    for (int layer = 0; layer < 2; ++layer) {
        Sdf trees = [](float, float) { return 1e9f; };
        const float tall = layer == 0 ? 60.0f : 40.0f;
        for (float x = m + 10 + layer * 17; x < w - m - 10; x += rnd.range(22, 38)) {
            float th = tall * rnd.range(0.55f, 1.0f), tw = th * rnd.range(0.38f, 0.5f);
            // A fir: three stacked tiers.
            for (int tier = 0; tier < 3; ++tier) {
                float top = ground - th + tier * th * 0.28f;
                float half = tw * (0.32f + 0.22f * tier);
                trees = unite(trees, polygon({{x, top},
                                              {x + half, top + th * 0.42f},
                                              {x - half, top + th * 0.42f}}));
            }
        }
        const Color shade = layer == 0 ? Color::hex(0x173c44, 0.55f) : Color::hex(0x0a231f, 0.85f);
        fillIn(c, intersect(trees, body), shade, 1.2f, strip);
    }
    innerEdge(c, body, tone::INK.withAlpha(0.45f), 26);
    innerEdge(c, body, tone::GOLD_LIGHT.withAlpha(0.12f), 2);
    // Ornaments on the four corners of the border band.
    const float arm = (radius - 8) * 0.7071f, corner = m + radius;
    const float near = m + 8;
    cornerOrnament(c, corner - arm, corner - arm, 1, 1, near, near);
    cornerOrnament(c, w - corner + arm, corner - arm, -1, 1, w - near, near);
    cornerOrnament(c, corner - arm, h - corner + arm, 1, -1, near, h - near);
    cornerOrnament(c, w - corner + arm, h - corner + arm, -1, -1, w - near, h - near);
    return c;
}

// A quieter inset panel for content inside a dialog.
Canvas insetPanel(int w, int h) {
    Canvas c(w, h);
    const Sdf shape = roundedBox(w / 2.0f, h / 2.0f, w - 4, h - 4, 20);
    c.fill(shape,
           verticalGradient(2, Color::hex(0x08121f, 0.78f), h - 2, Color::hex(0x0d1d30, 0.78f)));
    innerEdge(c, shape, tone::INK.withAlpha(0.55f), 10);
    c.fill([shape](float x, float y) { return std::abs(shape(x, y) + 0.8f) - 0.8f; },
           verticalGradient(0, tone::GOLD.withAlpha(0.85f), h, tone::GOLD_DARK.withAlpha(0.85f)));
    return c;
}

// A gold outline around one 38-px cell or tile.
Canvas cellFrame() {
    Canvas c(38, 38);
    Sdf outline = roundedBox(19, 19, 35, 35, 6);
    Sdf band = [outline](float x, float y) { return std::abs(outline(x, y)) - 1.3f; };
    c.glow(band, tone::GOLD_LIGHT.withAlpha(0.45f), 3);
    c.fill(band, verticalGradient(0, tone::GOLD_LIGHT, 38, tone::GOLD));
    return c;
}

// The name field: its background (normal, pointer over, focused) and the
// frame drawn around it in the same three states.
std::vector<Canvas> fieldBacks(int w, int h) {
    std::vector<Canvas> frames;
    const Sdf shape = roundedBox(w / 2.0f, h / 2.0f, w - 2, h - 2, 10);
    const Color tops[] = {Color::hex(0x07101c), Color::hex(0x0c1a2c), Color::hex(0x102440)};
    const Color bottoms[] = {Color::hex(0x102036), Color::hex(0x162c48), Color::hex(0x1a3658)};
    for (int i = 0; i < 3; ++i) {
        Canvas c(w, h);
        c.fill(shape, verticalGradient(0, tops[i], h, bottoms[i]));
        innerEdge(c, shape, tone::INK.withAlpha(0.7f), 6);
        if (i == 2) innerEdge(c, shape, tone::GOLD_LIGHT.withAlpha(0.14f), 12);
        frames.push_back(std::move(c));
    }
    return frames;
}

std::vector<Canvas> fieldFrames(int w, int h) {
    std::vector<Canvas> frames;
    const Sdf outline = roundedBox(w / 2.0f, h / 2.0f, w - 12, h - 12, 13);
    const Sdf band = [outline](float x, float y) { return std::abs(outline(x, y)) - 1.5f; };
    const float glows[] = {0.0f, 0.25f, 0.5f};
    const Color tops[] = {tone::GOLD.withAlpha(0.8f), tone::GOLD_LIGHT, Color::hex(0xfff6d8)};
    for (int i = 0; i < 3; ++i) {
        Canvas c(w, h);
        if (glows[i] > 0) c.glow(band, tone::GOLD.withAlpha(glows[i]), 5);
        c.fill(band, verticalGradient(0, tops[i], h, tone::GOLD_DARK.mix(tops[i], 0.3f * i)));
        frames.push_back(std::move(c));
    }
    return frames;
}

Canvas textCursor() {
    Canvas c(2, 26);
    c.fill([](float, float y) { return std::abs(y - 13) - 12.2f; },
           verticalGradient(0, tone::CREAM, 26, tone::GOLD_LIGHT));
    return c;
}

// The volume bar: frame 0 the filled (lit) bar, frame 1 the empty one; both
// keep the same 11-px rounded ends, which are the slider's inactive margins.
std::vector<Canvas> volumeBar() {
    const int w = 240, h = 24;
    const Sdf outer = roundedBox(w / 2.0f, h / 2.0f, w - 6, 16, 8);
    const Sdf groove = grow(outer, -2);
    std::vector<Canvas> frames;
    for (bool filled : {true, false}) {
        Canvas c(w, h);
        shadow(c, outer, 0, 1, 2, tone::INK.withAlpha(0.5f));
        c.fill(outer, verticalGradient(4, tone::GOLD_LIGHT, 20, tone::GOLD_DARK));
        if (filled) {
            c.fill(groove, verticalGradient(6, Color::hex(0xffe7a0), 18, Color::hex(0xd07a1c)));
            c.fill(intersect(groove, [](float, float y) { return y - 11; }), Color{1, 1, 1, 0.25f});
        } else {
            c.fill(groove, verticalGradient(6, Color::hex(0x050b14), 18, Color::hex(0x172638)));
            innerEdge(c, groove, tone::INK.withAlpha(0.6f), 3);
        }
        frames.push_back(std::move(c));
    }
    return frames;
}

// The slider's knob: normal, pointer over, held down.
std::vector<Canvas> volumeKnob() {
    std::vector<Canvas> frames;
    for (Press p : {Press::Out, Press::Over, Press::OverPressed}) {
        Canvas c(30, 30);
        const float cy = 14 + sink(p);
        const Sdf disc = circle(15, cy, 11.5f);
        if (p == Press::Over) c.glow(disc, tone::GOLD_LIGHT.withAlpha(0.45f), 4);
        shadow(c, disc, 0, isPressed(p) ? 0.5f : 1.5f, 2, tone::INK.withAlpha(0.6f));
        c.fill(disc, verticalGradient(cy - 12, tone::GOLD_LIGHT, cy + 12, tone::GOLD_DARK));
        const Sdf face = circle(15, cy, 9);
        Color top = p == Press::Over ? Color::hex(0x5fbf8f) : Color::hex(0x3f9470);
        Color bottom = Color::hex(0x12392e);
        if (isPressed(p)) std::swap(top, bottom);
        c.fill(face, verticalGradient(cy - 9, top, cy + 9, bottom));
        Sdf twinkle = star(15, cy, 5.5f, 1.4f, 4);
        c.fill(twinkle, Color::hex(0xfff4d2, p == Press::Over ? 1.0f : 0.85f));
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

std::vector<Picture> drawDialogs() {
    std::vector<Picture> out;
    out.push_back(single("dlg_700x300", dialog(700, 300, 11)));
    out.push_back(single("dlg_700x460", dialog(700, 460, 12)));
    out.push_back(single("dlg_840x720", dialog(840, 720, 13)));
    out.push_back(single("dlg_640x560", dialog(640, 560, 14)));
    out.push_back(single("dlg_760x640", dialog(760, 640, 15)));
    out.push_back(single("roundrect_340x250", insetPanel(340, 250)));
    out.push_back(single("frame-38px", cellFrame()));
    out.push_back(strip("input-back", fieldBacks(320, 44)));
    out.push_back(strip("input-frame", fieldFrames(336, 58)));
    out.push_back(single("text_cursor_2x26", textCursor()));
    out.push_back(strip("volume-slider", volumeBar()));
    out.push_back(strip("volume-knob", volumeKnob()));
    return out;
}

} // namespace art::ui
