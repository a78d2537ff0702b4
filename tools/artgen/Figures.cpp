/*
 * Draws three figures onto a canvas around a given centre and size: a fairy, a lantern and a star.
 * Each figure is built from distance shapes that are united and then filled from back to front:
 * glow first, then a dark outline made by growing the shape, then the body gradient, then
 * highlights. The lantern and the star take a press state; sink(p) lowers the shape, and the Over
 * state brightens the metal and the glows.
 */
#include "Figures.h"

#include "Glyphs.h"

#include <cmath>

namespace art::ui {

// All sizes scale with s: at s = 100 the head sits 46 px above cy with a 16 px radius. `light`
// scales the halo and spark alphas; `ghost` draws only pale wings and an outline.
void drawFairy(Canvas& c, float cx, float cy, float s, float wing, float light, bool ghost) {
    const float shoulderY = cy - 0.18f * s;
    // The halo is painted first so that it lies behind the wings and the body.
    if (!ghost && light > 0) {
        softDot(c, cx, cy, 1.2f * s, tone::GOLD_LIGHT.withAlpha(0.4f * light));
        softDot(c, cx, cy - 0.1f * s, 0.6f * s, Color{1, 1, 0.9f, 0.45f * light});
    }
    // Butterfly wings: a large pair raised behind the shoulders and a small
    // pair below; `wing` lifts or lowers them.
    Sdf wings = [](float, float) { return 1e9f; };
    for (int side = -1; side <= 1; side += 2) {
        // `side` mirrors each offset and angle: with wing = 1, the right upper wing gets side ×
        // (−35 − 14) = −49 and the left one +49.
        float lift = wing * 14;
        Sdf upper = turnedEllipse(cx + side * 0.45f * s, shoulderY - 0.3f * s, 0.48f * s, 0.27f * s,
                                  side * (-35 - lift));
        Sdf lower = turnedEllipse(cx + side * 0.32f * s, shoulderY + 0.28f * s, 0.3f * s, 0.17f * s,
                                  side * (30 - lift * 0.5f));
        wings = unite(wings, unite(upper, lower));
    }
    // abs(d) − 0.45 turns the wing outline into a band about 0.9 px wide.
    const Sdf wingEdge = [wings](float x, float y) { return std::abs(wings(x, y)) - 0.45f; };
    if (ghost) {
        c.fill(wings, Color::hex(0x9fb4c8, 0.16f));
        c.fill(wingEdge, Color::hex(0xb7c6d6, 0.5f));
    } else {
        c.fill(wings, linear(cx, cy - s, Color::hex(0xd8f4ff, 0.7f), cx, cy + 0.4f * s,
                             Color::hex(0xe6c8ff, 0.55f)));
        c.fill(wingEdge, Color::hex(0xffffff, 0.9f));
    }
    // A slender figure: hair, head, and a leaf-green dress that flares out.
    const Sdf head = circle(cx, cy - 0.46f * s, 0.16f * s);
    const Sdf hair =
        unite(circle(cx + 0.02f * s, cy - 0.5f * s, 0.19f * s),
              leaf(cx + 0.05f * s, cy - 0.55f * s, cx + 0.32f * s, cy - 0.2f * s, 0.08f * s));
    const Sdf dress = smoothUnite(ellipse(cx, shoulderY + 0.12f * s, 0.1f * s, 0.2f * s),
                                  polygon({{cx - 0.08f * s, shoulderY + 0.15f * s},
                                           {cx + 0.08f * s, shoulderY + 0.15f * s},
                                           {cx + 0.27f * s, cy + 0.62f * s},
                                           {cx, cy + 0.55f * s},
                                           {cx - 0.27f * s, cy + 0.62f * s}}),
                                  0.06f * s);
    const Sdf figure = unite(unite(head, hair), dress);
    // A ghost is only an outline band and returns before the body and the spark are drawn.
    if (ghost) {
        c.fill([figure](float x, float y) { return std::abs(figure(x, y)) - 0.5f; },
               Color::hex(0xb7c6d6, 0.5f));
        return;
    }
    // The grown figure is filled dark first; the parts painted over it leave a 0.8 px dark rim.
    c.fill(grow(figure, 0.8f), Color::hex(0x0c1a14, 0.55f));
    c.fill(dress,
           verticalGradient(shoulderY, Color::hex(0xb6f08a), cy + 0.6f * s, Color::hex(0x3f9a4a)));
    c.fill(hair, Color::hex(0xffd36b));
    c.fill(head, Color::hex(0xffeedd));
    // Her light: a bright spark at her raised hand.
    const float hx = cx + 0.3f * s, hy = cy - 0.05f * s;
    // At light = 0 both the glow dot and the spark are fully transparent.
    softDot(c, hx, hy, 0.3f * s, Color{1, 1, 0.85f, 0.9f * light});
    c.fill(star(hx, hy, 0.16f * s, 0.04f * s, 4), Color{1, 1, 1, light});
}

void drawLantern(Canvas& c, float cx, float cy, float s, bool lit, Press p) {
    // The lantern is designed on a grid of 25 units per s: at s = 25, k = 1, and it spans from cy
    // − 25 at the top to cy + 19 at the base.
    const float k = s / 25.0f;
    const float y = cy - s + sink(p);
    auto X = [&](float v) { return cx + v * k; };
    auto Y = [&](float v) { return y + v * k; };
    const Color metalTop = p == Press::Over ? Color::hex(0xffe9a8) : tone::GOLD;
    const Color metalBottom = tone::GOLD_DARK;

    Sdf glass = roundedBox(X(0), Y(27), 22 * k, 22 * k, 5 * k);
    // The glow is painted before anything else so that it sits behind the body.
    if (lit)
        c.glow(glass, tone::EMBER.withAlpha(p == Press::Over ? 0.3f : 0.2f), 9 * k);
    else if (p == Press::Over)
        c.glow(glass, tone::GOLD.withAlpha(0.18f), 6 * k);

    Sdf hook = ring(X(0), Y(5), 3.2f * k, 1.8f * k);
    Sdf cap = polygon({{X(-7), Y(9)}, {X(7), Y(9)}, {X(13), Y(16)}, {X(-13), Y(16)}});
    Sdf base = polygon({{X(-13), Y(38)}, {X(13), Y(38)}, {X(8), Y(44)}, {X(-8), Y(44)}});
    Sdf metal = unite(unite(hook, cap), base);
    // One grown union of metal and glass gives a single dark outline with no seams where the parts
    // meet.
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
        // The dark wick stub sits under the smoke arc.
        c.fill(segment(X(0), Y(36), X(0), Y(33), 1.6f * k), Color::hex(0x0a0a0a));
        c.fill(arc(X(2.5f), Y(29), 3 * k, 1.1f * k, 200, 340), Color::hex(0xa8b4c0, 0.45f));
    }
    // Side bars of the frame over the glass.
    Sdf bars = unite(segment(X(-11), Y(16), X(-11), Y(38), 2.2f * k),
                     segment(X(11), Y(16), X(11), Y(38), 2.2f * k));
    // Metal and bars are painted after the glass, so the bars cover its sides and the cap and base
    // overlap its edges.
    c.fill(unite(metal, bars), verticalGradient(Y(3), metalTop, Y(44), metalBottom));
    if (p == Press::Over) innerEdge(c, glass, tone::GOLD_LIGHT.withAlpha(0.5f), 3 * k);
}

void drawStar(Canvas& c, float cx, float cy, float r, bool earned, float turn, Press p) {
    const float down = sink(p);
    // The star is drawn 1 px smaller and grown by 0.8, which rounds its tips while keeping its
    // size close to r.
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
        c.fill(shape, verticalGradient(cy - r, Color::hex(0x2c4468, 0.92f), cy + r,
                                       Color::hex(0x16263e, 0.92f)));
        innerEdge(c, shape, tone::GOLD.withAlpha(p == Press::Over ? 0.95f : 0.7f), 1.8f);
    }
}

} // namespace art::ui
