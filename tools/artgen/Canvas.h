#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A float RGBA canvas with anti-aliased shapes described by signed distance
// functions (negative inside). Colours are straight (not premultiplied)
// 0xAARRGGBB values; shapes are composited with the "over" operator.
namespace art {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    static Color hex(std::uint32_t rgb, float alpha = 1);
    Color mix(const Color& other, float t) const;
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Color(float x, float y)>;

// A pixel rectangle [x0, x1) × [y0, y1); drawing calls that take one only
// visit those pixels, which keeps small shapes on big canvases fast.
struct Bounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The square around a point, grown by `radius` (and one pixel of margin).
    static Bounds around(float cx, float cy, float radius);
    static Bounds box(float x, float y, float w, float h, float margin = 2);
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _w; }
    int height() const { return _h; }

    // Fills the inside of a shape; the edge is smoothed over `soft` pixels.
    void fill(const Sdf& shape, const Paint& paint, float soft = 1.0f);
    void fill(const Sdf& shape, const Color& color, float soft = 1.0f);
    // A glow: colour fading out over `radius` pixels outside the shape.
    void glow(const Sdf& shape, const Color& color, float radius);
    // The same, limited to the pixels of `area`.
    void fill(const Sdf& shape, const Paint& paint, float soft, const Bounds& area);
    void fill(const Sdf& shape, const Color& color, float soft, const Bounds& area);
    void glow(const Sdf& shape, const Color& color, float radius, const Bounds& area);

    // Light added on top (rgb += colour × alpha); the pixel's alpha becomes at
    // least the light's, so a glow on a transparent canvas stays visible.
    void addLight(int x, int y, const Color& c);
    // A soft round light: alpha falls off as a Gaussian of the given radius.
    void glowPoint(float cx, float cy, float radius, const Color& color);
    void set(int x, int y, const Color& c);
    // Composites another canvas over this one with its top-left corner at (x, y).
    void draw(const Canvas& source, int x, int y, float alpha = 1.0f);

    Color get(int x, int y) const;
    // Bilinear sample at a point in pixel coordinates (clamped to the edges).
    Color sample(float x, float y) const;
    void blend(int x, int y, const Color& c);
    platform::Pixmap toPixmap() const;
    static Canvas fromPixmap(const platform::Pixmap& pixmap);

private:
    int _w, _h;
    std::vector<Color> _px;
};

// Shapes.
Sdf circle(float cx, float cy, float r);
Sdf roundedRect(float x, float y, float w, float h, float radius);
Sdf ellipse(float cx, float cy, float rx, float ry);
// A leaf shape between two points with the given half width.
Sdf leaf(float x0, float y0, float x1, float y1, float halfWidth);
Sdf segment(float x0, float y0, float x1, float y1, float thickness);
Sdf unite(const Sdf& a, const Sdf& b);
Sdf subtract(const Sdf& a, const Sdf& b);
Sdf intersect(const Sdf& a, const Sdf& b);
// A closed polygon through the given points (either winding).
Sdf polygon(std::vector<std::pair<float, float>> points);
// A star with `points` tips; the first tip points `rotation` radians clockwise from up.
Sdf star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
// A circular band of the given thickness centred on radius r.
Sdf ring(float cx, float cy, float r, float thickness);

// Paints.
Paint verticalGradient(float y0, const Color& top, float y1, const Color& bottom);
Paint radialGradient(float cx, float cy, float r, const Color& inner, const Color& outer);

} // namespace art
