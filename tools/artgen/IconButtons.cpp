// Image buttons ("bn-*" push buttons): round and rounded plates carrying a
// gold pictogram, the level buttons and tabs of the level selection, and the
// hidden dragon of the main menu. Every strip has the four push-button frames
// (out, over, pressed over, pressed out) unless noted.
#include "Generators.h"
#include "Glyphs.h"
#include "UiStyle.h"

#include <functional>

namespace art::ui {

namespace {

using GlyphFn = std::function<Sdf(float cx, float cy, float s)>;

// A plate of the given shape with a pictogram in its middle, for each state.
std::vector<Canvas> pictogramButton(int w, int h, const Sdf& shape, float y0, float y1,
                                    const PlateColours& colours, const GlyphFn& glyph, float s,
                                    float glyphDy = 0) {
    std::vector<Canvas> frames;
    for (Press p : PRESS_ORDER) {
        Canvas c(w, h);
        plate(c, shape, y0, y1, p, colours);
        float cy = (y0 + y1) / 2 + glyphDy;
        icon(c, glyph(w / 2.0f, cy, s), cy - s, cy + s, p);
        frames.push_back(std::move(c));
    }
    return frames;
}

std::vector<Canvas> roundButton(int size, const PlateColours& colours, const GlyphFn& glyph,
                                float s) {
    float r = size / 2.0f - 4;
    float cy = size / 2.0f - 1;
    return pictogramButton(size, size, circle(size / 2.0f, cy, r), cy - r, cy + r, colours, glyph,
                           s);
}

std::vector<Canvas> pillButton(int w, int h, const GlyphFn& glyph, float s,
                               const PlateColours& colours = greenPlate()) {
    float bw = w - 6, bh = h - 8;
    float cy = 3 + bh / 2;
    return pictogramButton(w, h, roundedBox(w / 2.0f, cy, bw, bh, bh * 0.38f), cy - bh / 2,
                           cy + bh / 2, colours, glyph, s);
}

// The level button: a rounded square with a darker nest for the three stars
// in its lower half (the number is written in the upper half). Frame 0 is the
// locked look, then the four push-button frames.
std::vector<Canvas> levelButton() {
    const int size = 86;
    const Sdf shape = roundedBox(43, 42, 74, 74, 18);
    std::vector<Canvas> frames;
    Canvas locked(size, size);
    plate(locked, shape, 5, 79, Press::Out, lockedPlate());
    icon(locked, glyph::padlock(43, 40, 13), 27, 53, Press::Out, true);
    frames.push_back(std::move(locked));
    for (Press p : PRESS_ORDER) {
        Canvas c(size, size);
        plate(c, shape, 5, 79, p, greenPlate(), 3.0f);
        float down = sink(p);
        Sdf nest = intersect(ellipse(43, 63 + down, 31, 12), grow(moved(shape, 0, down), -5));
        c.fill(nest, tone::INK.withAlpha(0.32f), 3.0f);
        // Two small leaves sprouting over the top-left corner.
        Sdf leaves =
            unite(leaf(10, 14 + down, 22, 3 + down, 3.6f), leaf(10, 14 + down, 4, 26 + down, 3.2f));
        c.fill(grow(leaves, 1.1f), tone::INK.withAlpha(0.7f));
        c.fill(leaves, linear(4, 3, Color::hex(0xa6dc74), 20, 26, Color::hex(0x3c7a36)));
        frames.push_back(std::move(c));
    }
    return frames;
}

// A thin glowing ring just outside the level button: drawn around the current
// level, and its opaque pixels are where that button's sparkles appear.
Canvas levelFrame() {
    Canvas c(100, 100);
    Sdf band = [outline = roundedBox(50, 49, 82, 82, 22)](float x, float y) {
        return std::abs(outline(x, y)) - 1.6f;
    };
    c.glow(band, tone::GOLD.withAlpha(0.55f), 6.0f);
    c.fill(band, linear(50, 8, tone::GOLD_LIGHT, 50, 92, tone::GOLD));
    return c;
}

// Numbered tabs above the level grid. Frames: 0 normal, 1 over, 2 pressed,
// 3 the selected look (also shown while pressed with the pointer out).
std::vector<Canvas> levelTab() {
    const int w = 56, h = 44;
    const Sdf shape = roundedBox4(28, 20, 50, 36, 13, 13, 7, 7);
    std::vector<Canvas> frames;
    for (Press p : {Press::Out, Press::Over, Press::OverPressed}) {
        Canvas c(w, h);
        plate(c, shape, 2, 38, p, bluePlate());
        frames.push_back(std::move(c));
    }
    Canvas selected(w, h);
    selected.glow(shape, tone::GOLD.withAlpha(0.2f), 4.0f);
    plate(selected, shape, 2, 38, Press::Out, greenPlate());
    innerEdge(selected, grow(shape, -3.3f), tone::GOLD_LIGHT.withAlpha(0.4f), 8.0f);
    frames.push_back(std::move(selected));
    return frames;
}

std::vector<Canvas> lockedLevelTab() {
    const int w = 56, h = 44;
    const Sdf shape = roundedBox4(28, 20, 50, 36, 13, 13, 7, 7);
    Canvas c(w, h);
    plate(c, shape, 2, 38, Press::Out, lockedPlate());
    icon(c, glyph::padlock(28, 19, 8), 11, 27, Press::Out, true);
    return {c, c, c, c};
}

// The secret: a small dragon silhouette, dark against the title, with one
// gold eye that wakes up under the pointer.
std::vector<Canvas> hiddenDragon() {
    const int w = 44, h = 30;
    Sdf body = ellipse(24, 19, 10, 5.5f);
    Sdf neck = segment(19, 16, 11, 10, 5);
    Sdf head = unite(ellipse(9, 9, 5, 3.4f), polygon({{3, 8.5f}, {9, 6.5f}, {9, 12}, {2.5f, 11}}));
    Sdf horn = polygon({{9.5f, 6.5f}, {14.5f, 1.5f}, {12.5f, 7.5f}});
    Sdf wing = polygon({{20, 15}, {27, 2}, {31, 8}, {36, 4.5f}, {35, 15}});
    Sdf tail = unite(segment(32, 21, 39, 25, 3.6f), segment(39, 25, 41.5f, 19.5f, 2.6f));
    Sdf tip = polygon({{39.5f, 19}, {43, 15.5f}, {43, 21}});
    Sdf legs = unite(segment(20, 22, 19, 27.5f, 3), segment(28, 22, 29.5f, 27.5f, 3));
    Sdf dragon = unite(unite(unite(body, neck), unite(head, horn)),
                       unite(unite(wing, tail), unite(tip, legs)));
    std::vector<Canvas> frames;
    for (Press p : PRESS_ORDER) {
        Canvas c(w, h);
        Sdf d = moved(dragon, 0, sink(p));
        bool awake = p == Press::Over || p == Press::OverPressed;
        c.fill(d, linear(0, 0, Color::hex(0x17303a, 0.94f), 0, 30, Color::hex(0x0a141c, 0.94f)));
        innerEdge(c, d, tone::GOLD.withAlpha(awake ? 0.35f : 0.12f), 1.6f);
        float ey = 8 + sink(p);
        if (awake) softDot(c, 8, ey, 5, tone::EMBER.withAlpha(0.8f));
        c.fill(circle(8, ey, 1.1f), awake ? tone::GOLD_LIGHT : tone::GOLD.withAlpha(0.6f));
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

std::vector<Picture> drawIconButtons() {
    std::vector<Picture> out;
    out.push_back(strip("bn-exit", roundButton(56, greenPlate(), glyph::power, 11)));
    out.push_back(strip("bn-help", roundButton(56, greenPlate(), glyph::question, 12)));
    out.push_back(strip("bn-info", roundButton(56, greenPlate(), glyph::info, 12)));
    out.push_back(strip("bn-pause", roundButton(44, greenPlate(), glyph::pause, 8)));
    out.push_back(strip("bn-plus", roundButton(36, greenPlate(), glyph::plus, 7.5f)));
    out.push_back(strip("bn-minus", roundButton(36, emberPlate(), glyph::minus, 7.5f)));
    out.push_back(strip("bn-profiles", pillButton(52, 44, glyph::people, 11)));
    out.push_back(strip("bn-show-bgn", pillButton(52, 40, glyph::picture, 10)));
    auto up = [](float cx, float cy, float s) { return glyph::chevron(cx, cy, s, -1); };
    auto down = [](float cx, float cy, float s) { return glyph::chevron(cx, cy, s, 1); };
    out.push_back(strip("bn-color-prev", pillButton(48, 32, up, 8, bluePlate())));
    out.push_back(strip("bn-color-next", pillButton(48, 32, down, 8, bluePlate())));
    out.push_back(strip("bn-level", levelButton()));
    out.push_back(single("bn-level-frame", levelFrame()));
    out.push_back(strip("bn-level-tab", levelTab()));
    out.push_back(strip("bn-level-tab-locked", lockedLevelTab()));
    out.push_back(strip("bn-ee", hiddenDragon()));
    return out;
}

} // namespace art::ui
