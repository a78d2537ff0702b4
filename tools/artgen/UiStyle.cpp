/*
 * Holds the plate colour sets and the two routines that draw a bevelled plate and a gold icon in
 * one of the four press states. Each palette function builds its set once, as a function-local
 * static, and returns a reference to it. plate paints its layers in order: outer glow, drop
 * shadow, rim gradient, dark line, body gradient, then inner shadow, gloss and hover light. Each
 * later fill covers part of the earlier ones, so reordering the calls changes what shows. Both
 * routines move the shape down by sink(p), so pressed looks sit one pixel lower.
 */
#include "UiStyle.h"

#include <cmath>

namespace art::ui {

// Press states other than the three named cases fall back to the out tone.
const Tone& PlateColours::of(Press p) const {
    switch (p) {
    case Press::Over:
        return over;
    case Press::OverPressed:
        return overPressed;
    case Press::OutPressed:
        return outPressed;
    default:
        return out;
    }
}

// The initialiser follows the field order of PlateColours: the out, over, overPressed and
// outPressed tones (top, bottom), then rimLight and rimDark.
const PlateColours& greenPlate() {
    static const PlateColours c{{Color::hex(0x2f7462), Color::hex(0x123b33)},
                                {Color::hex(0x3d8f74), Color::hex(0x1a5244)},
                                {Color::hex(0x0e2c27), Color::hex(0x2a6656)},
                                {Color::hex(0x1b4a40), Color::hex(0x163f37)},
                                tone::GOLD_LIGHT,
                                tone::GOLD_DARK};
    return c;
}

const PlateColours& bluePlate() {
    static const PlateColours c{{Color::hex(0x2a4f7e), Color::hex(0x102442)},
                                {Color::hex(0x3c6aa3), Color::hex(0x183461)},
                                {Color::hex(0x0d1f3a), Color::hex(0x24497a)},
                                {Color::hex(0x1b365c), Color::hex(0x152c4d)},
                                Color::hex(0xe8d29a),
                                Color::hex(0x6e5226)};
    return c;
}

const PlateColours& emberPlate() {
    static const PlateColours c{{Color::hex(0x8a3a24), Color::hex(0x4a1a12)},
                                {Color::hex(0xb0502e), Color::hex(0x62241a)},
                                {Color::hex(0x3c150e), Color::hex(0x7a3220)},
                                {Color::hex(0x5e2518), Color::hex(0x4e1e14)},
                                tone::GOLD_LIGHT,
                                tone::GOLD_DARK};
    return c;
}

// All four tones are equal, so the body colour never changes with the press state.
const PlateColours& lockedPlate() {
    static const PlateColours c{{Color::hex(0x2b3644), Color::hex(0x171e28)},
                                {Color::hex(0x2b3644), Color::hex(0x171e28)},
                                {Color::hex(0x2b3644), Color::hex(0x171e28)},
                                {Color::hex(0x2b3644), Color::hex(0x171e28)},
                                Color::hex(0x7d7a70),
                                Color::hex(0x35322c)};
    return c;
}

void plate(Canvas& canvas, const Sdf& shape, float y0, float y1, Press p,
           const PlateColours& colours, float rim) {
    // The gradient bounds move with the body so the gradients stay aligned with it: y0 10, y1 40
    // when pressed gives top 11, bottom 41, h 30.
    const float down = sink(p);
    const Sdf body = moved(shape, 0, down);
    const float top = y0 + down, bottom = y1 + down;
    const float h = bottom - top;

    if (p == Press::Over) canvas.glow(shape, tone::GOLD.withAlpha(0.22f), 5.0f);
    // The glow and shadow use the unmoved shape. When pressed, the shadow's 1-pixel offset equals
    // the sink, so the shadow lies right under the body and only its blur shows.
    shadow(canvas, shape, 0, isPressed(p) ? 1.0f : 2.0f, 2.5f, tone::INK.withAlpha(0.55f));

    // Gold rim: bright on top, bronze below; brighter while hovered.
    Color rimTop = p == Press::Over ? lighter(colours.rimLight, 0.4f) : colours.rimLight;
    Color rimBottom = p == Press::Over ? lighter(colours.rimDark, 0.25f) : colours.rimDark;
    // Swapping lights the lower rim and darkens the upper one, so a pressed plate reads as sunk.
    if (isPressed(p)) std::swap(rimTop, rimBottom);
    // The whole body takes the rim gradient first; the later fills cover all of it except an outer
    // band `rim` pixels wide.
    canvas.fill(body, vertical3(top, rimTop, top + h * 0.45f, colours.rimLight.mix(rimBottom, 0.5f),
                                bottom, rimBottom));
    // A thin dark line between rim and body.
    canvas.fill(grow(body, -rim), tone::INK.withAlpha(0.8f));
    const Sdf inner = grow(body, -rim - 0.8f);
    const Tone& t = colours.of(p);
    canvas.fill(inner, verticalGradient(top + rim, t.top, bottom - rim, t.bottom));

    // Pressed looks get a deeper, darker inner shadow and no gloss.
    if (isPressed(p)) {
        innerEdge(canvas, inner, tone::INK.withAlpha(0.55f), 6.0f);
    } else {
        innerEdge(canvas, inner, tone::INK.withAlpha(0.25f), 3.5f);
        // Gloss over the upper part of the body.
        float gy = top + rim + (h - 2 * rim) * 0.46f;
        // The lambda is negative above gy, so the intersection keeps the part of the inset body
        // above that line.
        Sdf upper = intersect(grow(inner, -1.5f), [gy](float, float y) { return y - gy; });
        canvas.fill(upper, verticalGradient(top, Color{1, 1, 1, p == Press::Over ? 0.22f : 0.14f},
                                            gy, Color{1, 1, 1, 0.02f}));
    }
    // Drawn last, so the warm hover light lies over the gloss as well.
    if (p == Press::Over) innerEdge(canvas, inner, tone::GOLD_LIGHT.withAlpha(0.28f), 7.0f);
}

void icon(Canvas& canvas, const Sdf& shape, float y0, float y1, Press p, bool dim) {
    const float down = sink(p);
    const Sdf s = moved(shape, 0, down);
    if (p == Press::Over && !dim) canvas.glow(s, tone::GOLD_LIGHT.withAlpha(0.5f), 6.0f);
    // The outline is the shape grown 1.6 pixels and filled dark under the icon fill. The colour
    // overrides run in order with dim last, so dim wins over the hover and pressed colours; the
    // glow is also skipped when dim.
    canvas.fill(grow(s, 1.6f), tone::INK.withAlpha(dim ? 0.6f : 0.85f), 1.2f);
    Color top = tone::CREAM, bottom = tone::GOLD;
    if (p == Press::Over) top = Color{1, 1, 0.92f}, bottom = Color::hex(0xffcf5c);
    if (isPressed(p)) bottom = tone::GOLD_DARK.mix(tone::GOLD, 0.5f);
    if (dim) top = Color::hex(0x8c8a84), bottom = Color::hex(0x55524c);
    canvas.fill(s, verticalGradient(y0 + down, top, y1 + down, bottom));
}

} // namespace art::ui
