// On/off switch strips. Every switch strip has eight frames: 0–3 switched on
// (pointer out, over, pressed over, pressed out), 4–7 switched off in the
// same order.
#include "Figures.h"
#include "Generators.h"
#include "Glyphs.h"

#include <functional>

namespace art::ui {

namespace {

using GlyphFn = std::function<Sdf(float cx, float cy, float s)>;

template <typename DrawFn> std::vector<Canvas> eightFrames(int w, int h, DrawFn draw) {
    std::vector<Canvas> frames;
    for (bool on : {true, false})
        for (Press p : PRESS_ORDER) {
            Canvas c(w, h);
            draw(c, on, p);
            frames.push_back(std::move(c));
        }
    return frames;
}

// A sliding toggle: a gold-rimmed groove with a round knob that carries the
// switch's pictogram. On: the knob sits right in a lit groove; off: left in a
// dark one.
void toggle(Canvas& c, bool on, Press p, const GlyphFn& glyph) {
    const float cy = 19;
    const Sdf track = roundedBox(34, cy, 62, 30, 15);
    if (p == Press::Over) c.glow(track, tone::GOLD.withAlpha(0.22f), 4.0f);
    shadow(c, track, 0, 1.5f, 2.0f, tone::INK.withAlpha(0.55f));
    c.fill(track, verticalGradient(4, tone::GOLD_LIGHT, 34, tone::GOLD_DARK));
    const Sdf groove = grow(track, -2.2f);
    if (on) {
        c.fill(groove, verticalGradient(6, Color::hex(0x1d5a3a), 32, Color::hex(0x3f8f4f)));
        innerEdge(c, groove, tone::INK.withAlpha(0.45f), 4.0f);
        // Fireflies in the lit groove.
        softDot(c, 15, cy - 2, 5, tone::GOLD_LIGHT.withAlpha(0.75f));
        softDot(c, 24, cy + 4, 3.5f, tone::GOLD_LIGHT.withAlpha(0.55f));
        softDot(c, 10, cy + 5, 2.5f, tone::GOLD_LIGHT.withAlpha(0.5f));
    } else {
        c.fill(groove, verticalGradient(6, Color::hex(0x070e18), 32, Color::hex(0x17263a)));
        innerEdge(c, groove, tone::INK.withAlpha(0.6f), 5.0f);
    }
    const float kx = on ? 48.0f : 20.0f, ky = cy + sink(p);
    const Sdf knob = circle(kx, ky, 12.5f);
    shadow(c, knob, 0, isPressed(p) ? 0.5f : 1.5f, 2.0f, tone::INK.withAlpha(0.6f));
    if (p == Press::Over) c.glow(knob, tone::GOLD_LIGHT.withAlpha(0.4f), 4.0f);
    c.fill(knob, verticalGradient(ky - 12, tone::GOLD_LIGHT, ky + 12, tone::GOLD_DARK));
    const Sdf face = circle(kx, ky, 10.5f);
    Color faceTop = on ? Color::hex(0xfff1c8) : Color::hex(0x4a5a70);
    Color faceBottom = on ? Color::hex(0xe2a94a) : Color::hex(0x26344a);
    if (p == Press::Over)
        faceTop = lighter(faceTop, 0.25f), faceBottom = lighter(faceBottom, 0.15f);
    if (isPressed(p)) std::swap(faceTop, faceBottom);
    c.fill(face, verticalGradient(ky - 10, faceTop, ky + 10, faceBottom));
    const Sdf g = glyph(kx, ky, 6.5f);
    c.fill(g, on ? Color::hex(0x3a2410) : Color::hex(0xb8c2cf));
}

// The tool switch of the sidebar: on = the Fill tool (a gold tile), off = the
// Remove tool (a cross), each on its own plate colour so the tool in hand
// shows at a glance.
void toolSwitch(Canvas& c, bool on, Press p) {
    const Sdf shape = roundedBox(26, 20, 46, 36, 12);
    plate(c, shape, 2, 38, p, on ? greenPlate() : bluePlate());
    const float cy = 20;
    if (on) {
        Sdf tile = roundedBox(24.5f, cy + 1.5f, 16, 16, 3.5f);
        icon(c, tile, cy - 7, cy + 10, p);
        float d = sink(p);
        Sdf twinkle = star(35, cy - 8 + d, 5.5f, 1.3f, 4);
        c.fill(grow(twinkle, 1.0f), tone::INK.withAlpha(0.6f));
        c.fill(twinkle, Color{1, 1, 0.95f});
    } else {
        icon(c, glyph::cross(26, cy, 10), cy - 10, cy + 10, p);
    }
}

// A fairy button: a bubble of light with a fairy inside while she is here, a
// dim bubble with her faint outline once she has been called.
void fairySwitch(Canvas& c, bool on, Press p) {
    const float cx = 26, cy = 20 + sink(p);
    const Sdf bubble = circle(cx, cy, 17);
    if (p == Press::Over) c.glow(bubble, tone::GOLD_LIGHT.withAlpha(on ? 0.35f : 0.18f), 5);
    if (on) {
        c.fill(bubble, radialGradient(cx, cy - 3, 19, Color::hex(0x3d6f8f, 0.75f),
                                      Color::hex(0x14304a, 0.8f)));
        innerEdge(c, bubble, Color::hex(0xbfe6ff, p == Press::Over ? 0.7f : 0.45f), 3);
        drawFairy(c, cx, cy + 1, 13, isPressed(p) ? -0.6f : 0.3f, p == Press::Over ? 1.0f : 0.8f);
    } else {
        c.fill(bubble, Color::hex(0x0e1a2a, 0.7f));
        innerEdge(c, bubble, Color::hex(0x6d7e92, p == Press::Over ? 0.6f : 0.4f), 2);
        drawFairy(c, cx, cy + 1, 13, 0, 0, true);
    }
}

void starSwitch(Canvas& c, bool on, Press p) {
    drawStar(c, 17, 17.5f, 14.5f, on, 0, p);
}

void lanternSwitch(Canvas& c, bool on, Press p) {
    drawLantern(c, 22, 25, 23, on, p);
}

} // namespace

std::vector<Picture> drawSwitches() {
    std::vector<Picture> out;
    auto toggleWith = [](GlyphFn glyph) {
        return [glyph](Canvas& c, bool on, Press p) { toggle(c, on, p, glyph); };
    };
    out.push_back(strip("switch-music", eightFrames(68, 38, toggleWith(glyph::note))));
    out.push_back(strip("switch-sound", eightFrames(68, 38, toggleWith(glyph::speaker))));
    out.push_back(strip("switch-autocross", eightFrames(68, 38, toggleWith(glyph::cross))));
    out.push_back(strip("switch-fullscreen", eightFrames(68, 38, toggleWith(glyph::fullscreen))));
    out.push_back(strip("switch-widewin", eightFrames(68, 38, toggleWith(glyph::wideWindow))));
    out.push_back(strip("bn-tools", eightFrames(52, 44, toolSwitch)));
    out.push_back(strip("bn-hint", eightFrames(52, 40, fairySwitch)));
    out.push_back(strip("bn-error", eightFrames(44, 50, lanternSwitch)));
    out.push_back(strip("game-star", eightFrames(34, 34, starSwitch)));
    return out;
}

} // namespace art::ui
