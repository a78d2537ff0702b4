/*
 * Builds the button and switch pictograms as signed-distance shapes. Each glyph combines primitive
 * segments, arcs, circles, ellipses, boxes and polygons with unite, subtract, intersect and grow.
 * All offsets and stroke widths are multiples of `s` measured from (cx, cy), so one definition
 * scales to any size. The functions share no state and only return shapes; filling and outlining
 * are done elsewhere.
 */
#include "Glyphs.h"

#include <cmath>

namespace art::ui::glyph {

Sdf power(float cx, float cy, float s) {
    // The stem runs from 0.95·s above the centre down to 0.1·s above it. The ring, centred 0.12·s
    // lower with radius 0.78·s, leaves out the angles between 320 and 40 degrees.
    return unite(arc(cx, cy + s * 0.12f, s * 0.78f, s * 0.3f, 40, 320),
                 segment(cx, cy - s * 0.95f, cx, cy - s * 0.1f, s * 0.3f));
}

Sdf question(float cx, float cy, float s) {
    // Hook over the top, a short stem to the middle, and the dot.
    float r = s * 0.5f, hy = cy - s * 0.42f;
    Sdf hook = arc(cx, hy, r, s * 0.3f, -95, 135);
    // The hook's end is found with angle 0 pointing up and angles growing clockwise. At 135° with
    // r = 0.5·s, that is (cx + 0.354·s, cy − 0.066·s), where the stem begins.
    float ex = cx + r * std::sin(135 * 3.14159265f / 180),
          ey = hy - r * std::cos(135 * 3.14159265f / 180);
    Sdf stem = segment(ex, ey, cx, cy + s * 0.28f, s * 0.3f);
    return unite(unite(hook, stem), circle(cx, cy + s * 0.78f, s * 0.19f));
}

Sdf info(float cx, float cy, float s) {
    Sdf dot = circle(cx, cy - s * 0.72f, s * 0.2f);
    Sdf stem = segment(cx, cy - s * 0.22f, cx, cy + s * 0.72f, s * 0.3f);
    // The foot and the short cap jutting left at the stem's top are the serifs of a lowercase i.
    Sdf foot = segment(cx - s * 0.3f, cy + s * 0.8f, cx + s * 0.3f, cy + s * 0.8f, s * 0.18f);
    Sdf cap = segment(cx - s * 0.28f, cy - s * 0.26f, cx, cy - s * 0.26f, s * 0.18f);
    return unite(unite(dot, stem), unite(foot, cap));
}

Sdf pause(float cx, float cy, float s) {
    // The bars are 0.38·s wide and centred 0.72·s apart, which leaves a 0.34·s gap between them.
    return unite(roundedBox(cx - s * 0.36f, cy, s * 0.38f, s * 1.5f, s * 0.12f),
                 roundedBox(cx + s * 0.36f, cy, s * 0.38f, s * 1.5f, s * 0.12f));
}

Sdf people(float cx, float cy, float s) {
    auto person = [&](float x, float y, float k) {
        Sdf head = circle(x, y - s * 0.45f * k, s * 0.3f * k);
        // The half-plane is negative above the ellipse's centre. Intersecting keeps only the upper
        // half, giving the body a flat bottom at y + 0.62·s·k.
        Sdf body = intersect(ellipse(x, y + s * 0.62f * k, s * 0.55f * k, s * 0.62f * k),
                             [=](float, float py) { return py - (y + s * 0.62f * k); });
        return unite(head, body);
    };
    // The figure behind is scaled by 0.85, raised, and set to the right of the front one.
    Sdf back = person(cx + s * 0.38f, cy - s * 0.08f, 0.85f);
    Sdf front = person(cx - s * 0.22f, cy + s * 0.1f, 1.0f);
    // The front figure cuts a thin gap into the one behind it.
    return unite(subtract(back, grow(front, s * 0.12f)), front);
}

Sdf picture(float cx, float cy, float s) {
    // The frame is the band between a 2·s × 1.5·s box and the 1.55·s × 1.05·s window inside it.
    // The hills are clipped to that same window so they never cross the frame.
    Sdf frame = subtract(roundedBox(cx, cy, s * 2.0f, s * 1.5f, s * 0.18f),
                         roundedBox(cx, cy, s * 1.55f, s * 1.05f, s * 0.06f));
    Sdf hills = intersect(polygon({{cx - s * 0.78f, cy + s * 0.52f},
                                   {cx - s * 0.25f, cy - s * 0.1f},
                                   {cx + s * 0.05f, cy + s * 0.2f},
                                   {cx + s * 0.35f, cy - s * 0.02f},
                                   {cx + s * 0.78f, cy + s * 0.52f}}),
                          roundedBox(cx, cy, s * 1.55f, s * 1.05f, 0));
    Sdf moon = circle(cx + s * 0.42f, cy - s * 0.3f, s * 0.16f);
    return unite(unite(frame, hills), moon);
}

Sdf plus(float cx, float cy, float s) {
    return unite(segment(cx - s * 0.7f, cy, cx + s * 0.7f, cy, s * 0.36f),
                 segment(cx, cy - s * 0.7f, cx, cy + s * 0.7f, s * 0.36f));
}

Sdf minus(float cx, float cy, float s) {
    return segment(cx - s * 0.7f, cy, cx + s * 0.7f, cy, s * 0.36f);
}

Sdf chevron(float cx, float cy, float s, int dir) {
    // dir flips which side the tip is on. With dir = −1 the tip is 0.42·s above the centre and the
    // wing ends 0.42·s below, so it points up.
    float tip = cy + dir * s * 0.42f, wing = cy - dir * s * 0.42f;
    return unite(segment(cx - s * 0.8f, wing, cx, tip, s * 0.36f),
                 segment(cx + s * 0.8f, wing, cx, tip, s * 0.36f));
}

Sdf padlock(float cx, float cy, float s) {
    // The body's top edge is at cy − 0.25·s. The legs reach down to cy, so they overlap it and
    // join the shackle to the body.
    Sdf body = roundedBox(cx, cy + s * 0.3f, s * 1.4f, s * 1.1f, s * 0.2f);
    Sdf shackle = arc(cx, cy - s * 0.3f, s * 0.45f, s * 0.24f, -90, 90);
    Sdf legs = unite(segment(cx - s * 0.45f, cy - s * 0.3f, cx - s * 0.45f, cy, s * 0.24f),
                     segment(cx + s * 0.45f, cy - s * 0.3f, cx + s * 0.45f, cy, s * 0.24f));
    Sdf hole = unite(circle(cx, cy + s * 0.22f, s * 0.14f),
                     segment(cx, cy + s * 0.22f, cx, cy + s * 0.5f, s * 0.1f));
    // Only the body is cut by the keyhole. The shackle and legs are united afterwards, so the hole
    // cannot eat into them.
    return unite(subtract(body, hole), unite(shackle, legs));
}

Sdf note(float cx, float cy, float s) {
    Sdf head = ellipse(cx - s * 0.25f, cy + s * 0.55f, s * 0.36f, s * 0.28f);
    Sdf stem = segment(cx + s * 0.08f, cy + s * 0.5f, cx + s * 0.08f, cy - s * 0.85f, s * 0.18f);
    // The flag is a leaf from the stem's top, down and to the right, to (cx + 0.62·s, cy −
    // 0.15·s).
    Sdf flag = leaf(cx + s * 0.08f, cy - s * 0.85f, cx + s * 0.62f, cy - s * 0.15f, s * 0.2f);
    return unite(unite(head, stem), flag);
}

Sdf speaker(float cx, float cy, float s) {
    // The rectangle and the flared cone form one six-point outline, widening from ±0.3·s to
    // ±0.78·s at x = cx + 0.1·s.
    Sdf box = polygon({{cx - s * 0.85f, cy - s * 0.3f},
                       {cx - s * 0.4f, cy - s * 0.3f},
                       {cx + s * 0.1f, cy - s * 0.78f},
                       {cx + s * 0.1f, cy + s * 0.78f},
                       {cx - s * 0.4f, cy + s * 0.3f},
                       {cx - s * 0.85f, cy + s * 0.3f}});
    Sdf wave = arc(cx + s * 0.05f, cy, s * 0.62f, s * 0.18f, 45, 135);
    return unite(box, wave);
}

Sdf cross(float cx, float cy, float s) {
    return unite(segment(cx - s * 0.6f, cy - s * 0.6f, cx + s * 0.6f, cy + s * 0.6f, s * 0.34f),
                 segment(cx + s * 0.6f, cy - s * 0.6f, cx - s * 0.6f, cy + s * 0.6f, s * 0.34f));
}

Sdf fullscreen(float cx, float cy, float s) {
    // A distance of 1e9 everywhere is an empty shape, so uniting corners into it starts from
    // nothing.
    Sdf all = [](float, float) { return 1e9f; };
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            // Each (sx, sy) picks one corner at (±0.75·s, ±0.65·s). Its two arms point back toward
            // the centre: 0.5·s across and 0.45·s up or down.
            float x = cx + sx * s * 0.75f, y = cy + sy * s * 0.65f;
            Sdf corner = unite(segment(x, y, x - sx * s * 0.5f, y, s * 0.24f),
                               segment(x, y, x, y - sy * s * 0.45f, s * 0.24f));
            all = unite(all, corner);
        }
    return all;
}

Sdf wideWindow(float cx, float cy, float s) {
    // |<->| : two posts and a double arrow between them.
    Sdf posts =
        unite(segment(cx - s * 0.92f, cy - s * 0.62f, cx - s * 0.92f, cy + s * 0.62f, s * 0.24f),
              segment(cx + s * 0.92f, cy - s * 0.62f, cx + s * 0.92f, cy + s * 0.62f, s * 0.24f));
    Sdf shaft = segment(cx - s * 0.4f, cy, cx + s * 0.4f, cy, s * 0.26f);
    // The arrowheads have tips at ±0.7·s and bases at ±0.22·s. The shaft reaches to ±0.4·s, so it
    // runs into both heads.
    Sdf left = polygon(
        {{cx - s * 0.7f, cy}, {cx - s * 0.22f, cy - s * 0.45f}, {cx - s * 0.22f, cy + s * 0.45f}});
    Sdf right = polygon(
        {{cx + s * 0.7f, cy}, {cx + s * 0.22f, cy - s * 0.45f}, {cx + s * 0.22f, cy + s * 0.45f}});
    return unite(posts, unite(shaft, unite(left, right)));
}

Sdf check(float cx, float cy, float s) {
    // Both strokes meet at (cx − 0.2·s, cy + 0.5·s): a short one down from the left, then a long
    // one up to the right.
    return unite(segment(cx - s * 0.7f, cy, cx - s * 0.2f, cy + s * 0.5f, s * 0.34f),
                 segment(cx - s * 0.2f, cy + s * 0.5f, cx + s * 0.75f, cy - s * 0.6f, s * 0.34f));
}

Sdf star5(float cx, float cy, float s, float turn) {
    // The inner radius is 0.45 of the outer one. The star sits 0.08·s below cy.
    return star(cx, cy + s * 0.08f, s, s * 0.45f, 5, turn);
}

} // namespace art::ui::glyph
