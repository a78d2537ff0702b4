#include "Figures.h"

#include "Glyphs.h"

#include <cmath>

namespace art::ui {

void drawFairy(Canvas& c, float cx, float cy, float s, float wing, float light, bool ghost) {
    const float shoulderY = cy - 0.12f * s;
    const Color wingFill = ghost ? Color::hex(0x9fb4c8, 0.22f) : Color::hex(0xcdeeff, 0.55f);
    const Color wingEdge = ghost ? Color::hex(0xb7c6d6, 0.45f) : Color::hex(0xffffff, 0.85f);
    if (!ghost && light > 0)
        softDot(c, cx, cy, 1.15f * s, tone::GOLD_LIGHT.withAlpha(0.45f * light));
    // Upper and lower wings on both sides; `wing` lifts or lowers them.
    for (int side = -1; side <= 1; side += 2) {
        float lift = wing * 0.25f * s;
        Sdf upper = leaf(cx, shoulderY, cx + side * 0.95f * s, cy - 0.8f * s - lift, 0.3f * s);
        Sdf lower = leaf(cx, shoulderY + 0.1f * s, cx + side * 0.7f * s,
                         cy + 0.42f * s - lift * 0.5f, 0.2f * s);
        Sdf wings = unite(upper, lower);
        c.fill(wings, wingFill);
        c.fill([wings](float x, float y) { return std::abs(wings(x, y)) - 0.5f; }, wingEdge);
    }
    // Gown, head and a bright heart of light.
    Sdf gown = polygon({{cx - 0.1f * s, shoulderY - 0.05f * s},
                        {cx + 0.1f * s, shoulderY - 0.05f * s},
                        {cx + 0.3f * s, cy + 0.75f * s},
                        {cx - 0.3f * s, cy + 0.75f * s}});
    Sdf head = circle(cx, cy - 0.42f * s, 0.2f * s);
    if (ghost) {
        Sdf fig = unite(gown, head);
        c.fill([fig](float x, float y) { return std::abs(fig(x, y)) - 0.55f; },
               Color::hex(0xb7c6d6, 0.5f));
        return;
    }
    c.fill(gown,
           verticalGradient(shoulderY, Color::hex(0xfffbe8), cy + 0.75f * s, Color::hex(0xffd77a)));
    c.fill(head, Color::hex(0xfff6e0));
    softDot(c, cx, cy - 0.05f * s, 0.55f * s, Color{1, 1, 1, 0.7f * light});
}

void drawLantern(Canvas& c, float cx, float cy, float s, bool lit, Press p) {
    const float k = s / 25.0f;
    const float y = cy - s + sink(p);
    auto X = [&](float v) { return cx + v * k; };
    auto Y = [&](float v) { return y + v * k; };
    const Color metalTop = p == Press::Over ? Color::hex(0xffe9a8) : tone::GOLD;
    const Color metalBottom = tone::GOLD_DARK;

    Sdf glass = roundedBox(X(0), Y(27), 22 * k, 22 * k, 5 * k);
    if (lit)
        c.glow(glass, tone::EMBER.withAlpha(p == Press::Over ? 0.3f : 0.2f), 9 * k);
    else if (p == Press::Over)
        c.glow(glass, tone::GOLD.withAlpha(0.18f), 6 * k);

    Sdf hook = ring(X(0), Y(5), 3.2f * k, 1.8f * k);
    Sdf cap = polygon({{X(-7), Y(9)}, {X(7), Y(9)}, {X(13), Y(16)}, {X(-13), Y(16)}});
    Sdf base = polygon({{X(-13), Y(38)}, {X(13), Y(38)}, {X(8), Y(44)}, {X(-8), Y(44)}});
    Sdf metal = unite(unite(hook, cap), base);
    c.fill(grow(unite(metal, glass), 1.3f), tone::INK.withAlpha(0.85f));

    if (lit) {
        c.fill(glass,
               radialGradient(X(0), Y(29), 14 * k, Color::hex(0xfff3c0), Color::hex(0xf08a24)));
        Sdf flame = leaf(X(0), Y(35), X(0), Y(20), 3.6f * k);
        softDot(c, X(0), Y(29), 9 * k, Color{1, 1, 0.9f, 0.8f});
        c.fill(flame, verticalGradient(Y(20), Color::hex(0xffffff), Y(35), Color::hex(0xffc24a)));
    } else {
        c.fill(glass, verticalGradient(Y(16), Color::hex(0x2a3a4e), Y(38), Color::hex(0x121b27)));
        // A glint on the cold glass and a wisp of smoke from the wick.
        c.fill(segment(X(-6), Y(20), X(-6), Y(31), 1.6f * k), Color::hex(0x9fb4c8, 0.35f));
        c.fill(segment(X(0), Y(36), X(0), Y(33), 1.6f * k), Color::hex(0x0a0a0a));
        c.fill(arc(X(2.5f), Y(29), 3 * k, 1.1f * k, 200, 340), Color::hex(0xa8b4c0, 0.45f));
    }
    // Side bars of the frame over the glass.
    Sdf bars = unite(segment(X(-11), Y(16), X(-11), Y(38), 2.2f * k),
                     segment(X(11), Y(16), X(11), Y(38), 2.2f * k));
    c.fill(unite(metal, bars), verticalGradient(Y(3), metalTop, Y(44), metalBottom));
    if (p == Press::Over) innerEdge(c, glass, tone::GOLD_LIGHT.withAlpha(0.5f), 3 * k);
}

void drawStar(Canvas& c, float cx, float cy, float r, bool earned, float turn, Press p) {
    const float down = sink(p);
    Sdf shape = grow(glyph::star5(cx, cy + down, r - 1.0f, turn), 0.8f);
    if (earned) {
        c.glow(shape, tone::GOLD.withAlpha(p == Press::Over ? 0.55f : 0.35f), r * 0.35f);
        c.fill(grow(shape, 1.2f), tone::BRONZE.withAlpha(0.9f));
        Color top = p == Press::Over ? Color::hex(0xfffbe0) : tone::GOLD_LIGHT;
        c.fill(shape, verticalGradient(cy - r + down, top, cy + r + down, Color::hex(0xe0902a)));
        // Facets: the upper-left half of each point catches the light.
        Sdf facet = intersect(
            shape, [=](float x, float y) { return (x - cx) * 0.55f + (y - cy - down) * 0.83f; });
        c.fill(facet, Color{1, 1, 0.9f, 0.25f});
        innerEdge(c, shape, Color{1, 1, 0.85f, 0.45f}, r * 0.12f);
    } else {
        c.fill(grow(shape, 1.2f), tone::INK.withAlpha(0.7f));
        c.fill(shape, Color::hex(0x14233a, 0.9f));
        innerEdge(c, shape, tone::GOLD.withAlpha(p == Press::Over ? 0.8f : 0.55f), 1.6f);
    }
}

} // namespace art::ui
