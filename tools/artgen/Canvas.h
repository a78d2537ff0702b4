#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <functional>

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

    Color get(int x, int y) const;
    void blend(int x, int y, const Color& c);
    platform::Pixmap toPixmap() const;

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

// Paints.
Paint verticalGradient(float y0, const Color& top, float y1, const Color& bottom);
Paint radialGradient(float cx, float cy, float r, const Color& inner, const Color& outer);

} // namespace art
