#pragma once

#include "Canvas.h"

#include <string>
#include <utility>
#include <vector>

// Drawing helpers for the interface art (buttons, dialogs, balloons, sidebar),
// built on the Canvas primitives: more shapes, paints that follow a direction,
// fills limited to a box, soft shadows, and the strip/picture bookkeeping that
// turns drawn frames into the game's "@WxHxN" files.
namespace art::ui {

// A pixel box [x0, x1) × [y0, y1) that limits a drawing call.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    static Box around(float cx, float cy, float radius);
    static Box of(float x, float y, float w, float h, float margin = 2);
};

// Shapes. Angles are in degrees, 0 pointing up, growing clockwise.
Sdf star(float cx, float cy, float outer, float inner, int points, float turnDegrees = 0);
// Any simple polygon (convex or not); points in order, either winding.
Sdf polygon(std::vector<std::pair<float, float>> points);
Sdf ring(float cx, float cy, float radius, float thickness);
// A circular arc of the given stroke thickness from angle a0 to a1.
Sdf arc(float cx, float cy, float radius, float thickness, float a0, float a1);
// The shape grown (positive) or shrunk (negative) by `amount` pixels.
Sdf grow(const Sdf& shape, float amount);
Sdf moved(const Sdf& shape, float dx, float dy);
Sdf intersect(const Sdf& a, const Sdf& b);
// Union that melts the seam over `k` pixels (for balloon tails, leaves).
Sdf smoothUnite(const Sdf& a, const Sdf& b, float k);
// An ellipse turned clockwise by `degrees` (an approximate distance, good for
// filling and thin outlines).
Sdf turnedEllipse(float cx, float cy, float rx, float ry, float degrees);
// A rounded rectangle given by its centre and size.
Sdf roundedBox(float cx, float cy, float w, float h, float radius);
// The same with its own radius per corner: top-left, top-right, bottom-right,
// bottom-left.
Sdf roundedBox4(float cx, float cy, float w, float h, float tl, float tr, float br, float bl);

// Paints.
Paint solid(const Color& c);
// Gradient along the line from (x0, y0) to (x1, y1).
Paint linear(float x0, float y0, const Color& c0, float x1, float y1, const Color& c1);
// Three-stop vertical gradient.
Paint vertical3(float y0, const Color& top, float ym, const Color& mid, float y1,
                const Color& bottom);
Color lighter(const Color& c, float amount);
Color darker(const Color& c, float amount);

// Fills and glows limited to a box (the Canvas versions visit every pixel).
void fillIn(Canvas& canvas, const Sdf& shape, const Paint& paint, float soft, const Box& box);
void fillIn(Canvas& canvas, const Sdf& shape, const Color& color, float soft, const Box& box);
void glowIn(Canvas& canvas, const Sdf& shape, const Color& color, float radius, const Box& box);
// A blurred copy of the shape, moved by (dx, dy), as a drop shadow.
void shadow(Canvas& canvas, const Sdf& shape, float dx, float dy, float blur, const Color& color);
// Light that fades inwards from the edge of a shape over `depth` pixels
// (an inner glow or an inner shadow, depending on the colour).
void innerEdge(Canvas& canvas, const Sdf& shape, const Color& color, float depth);
// A soft round light (alpha falls off smoothly to 0 at `radius`).
void softDot(Canvas& canvas, float cx, float cy, float radius, const Color& color);
// Multiplies the alpha of every pixel by `factor`.
void fade(Canvas& canvas, float factor);
// Copies `source` over `target` with its top-left corner at (x, y).
void paste(Canvas& target, const Canvas& source, int x, int y, float alpha = 1.0f);

// One output file: its name inside assets/images/ and its pixels.
struct Picture {
    std::string file;
    platform::Pixmap pixmap;
};

// A single-frame picture "<key>.png".
Picture single(const std::string& key, const Canvas& canvas);
// Frames laid left to right as "<key>@WxHxN.png"; all frames share one size.
Picture strip(const std::string& key, const std::vector<Canvas>& frames);

void append(std::vector<Picture>& to, std::vector<Picture> more);

} // namespace art::ui
