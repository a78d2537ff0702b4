/*
 * A floating-point RGBA canvas stored row by row with straight (not premultiplied) colour, plus
 * the shape and paint helpers the art generators draw with. Shapes are signed distance functions,
 * negative inside and positive outside, and paints are colour functions of position. fill turns a
 * distance into edge coverage and blends the paint source-over, while glow fades a colour
 * quadratically outside a shape. addLight and glowPoint brighten pixels additively. Pixmaps
 * convert to and from packed 8-bit ARGB.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Color Color::hex(std::uint32_t rgb, float alpha) {
    // Splits 0xRRGGBB into channels, e.g. 0x19316e gives r = 25/255, g = 49/255, b = 110/255.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Color Color::mix(const Color& o, float t) const {
    // A linear blend of every channel, alpha included; t = 0 gives this colour, t = 1 gives o, and
    // t is not clamped.
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Canvas::Canvas(int width, int height)
    : _w(width), _h(height), _px(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

Color Canvas::get(int x, int y) const {
    // Unlike set and blend, get does no bounds check; callers pass coordinates inside the canvas.
    return _px[static_cast<std::size_t>(y) * _w + x];
}

void Canvas::blend(int x, int y, const Color& c) {
    // Points off the canvas and fully transparent colours are ignored.
    if (x < 0 || y < 0 || x >= _w || y >= _h || c.a <= 0) return;
    Color& d = _px[static_cast<std::size_t>(y) * _w + x];
    float out_a = c.a + d.a * (1 - c.a);
    if (out_a <= 0) return;
    // Source-over on straight colour: each channel is an alpha-weighted average. 50% red over
    // opaque blue gives alpha 1 with r = 0.5 and b = 0.5.
    auto ch = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / out_a; };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), out_a};
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float soft) {
    // The canvas-wide forms scan every pixel; pass Bounds to limit work to a shape's area.
    fill(shape, paint, soft, Bounds{0, 0, _w, _h});
}

void Canvas::fill(const Sdf& shape, const Color& color, float soft) {
    fill(
        shape, [color](float, float) { return color; }, soft);
}

void Canvas::glow(const Sdf& shape, const Color& color, float radius) {
    glow(shape, color, radius, Bounds{0, 0, _w, _h});
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float soft, const Bounds& area) {
    int x0 = std::max(area.x0, 0), y0 = std::max(area.y0, 0);
    int x1 = std::min(area.x1, _w), y1 = std::min(area.y1, _h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = shape(px, py);
            // Coverage ramps across the edge over a width of soft pixels: with soft = 1, d = -0.5
            // is fully covered, d = 0 half, and d = 0.5 not at all. Paint is evaluated only where
            // coverage is positive.
            float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = paint(px, py);
            c.a *= cover;
            blend(x, y, c);
        }
}

void Canvas::fill(const Sdf& shape, const Color& color, float soft, const Bounds& area) {
    fill(
        shape, [color](float, float) { return color; }, soft, area);
}

void Canvas::glow(const Sdf& shape, const Color& color, float radius, const Bounds& area) {
    int x0 = std::max(area.x0, 0), y0 = std::max(area.y0, 0);
    int x1 = std::min(area.x1, _w), y1 = std::min(area.y1, _h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // Glow lies only outside the shape, within radius, fading as (1 - d/radius)²: radius
            // 10 at d = 5 gives a quarter of the alpha.
            if (d <= 0 || d >= radius) continue;
            float t = 1 - d / radius;
            Color c = color;
            c.a *= t * t;
            blend(x, y, c);
        }
}

void Canvas::addLight(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _w || y >= _h || c.a <= 0) return;
    Color& d = _px[static_cast<std::size_t>(y) * _w + x];
    // On a transparent pixel the light itself becomes the colour.
    if (d.a <= 0) {
        // On a transparent pixel the light itself is the colour.
        d = c;
        return;
    }
    // Alpha becomes the larger of the two, and both colours are scaled by their alpha over it and
    // added. A light of alpha 0.3 and colour 1 on opaque grey 0.5 gives 0.8. Sums above 1 stay
    // until toPixmap clamps them.
    float a = std::max(d.a, c.a);
    float k = c.a / a;
    d = {d.r * d.a / a + c.r * k, d.g * d.a / a + c.g * k, d.b * d.a / a + c.b * k, a};
}

void Canvas::glowPoint(float cx, float cy, float radius, const Color& color) {
    // The Gaussian exp(-d²/r²) is scanned out to 3 radii, and factors below 0.004, beyond about
    // 2.35 radii, are skipped.
    int reach = static_cast<int>(std::ceil(radius * 3));
    int x0 = static_cast<int>(std::floor(cx)) - reach,
        x1 = static_cast<int>(std::floor(cx)) + reach;
    int y0 = static_cast<int>(std::floor(cy)) - reach,
        y1 = static_cast<int>(std::floor(cy)) + reach;
    float inv = 1.0f / (radius * radius);
    for (int y = std::max(y0, 0); y <= std::min(y1, _h - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, _w - 1); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float k = std::exp(-(dx * dx + dy * dy) * inv);
            if (k < 0.004f) continue;
            addLight(x, y, color.withAlpha(color.a * k));
        }
}

void Canvas::set(int x, int y, const Color& c) {
    // Overwrites the pixel without blending; points off the canvas are ignored.
    if (x < 0 || y < 0 || x >= _w || y >= _h) return;
    _px[static_cast<std::size_t>(y) * _w + x] = c;
}

void Canvas::draw(const Canvas& source, int x, int y, float alpha) {
    // Blends the source at an integer offset with its alpha scaled; the parts off the canvas are
    // dropped.
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            Color c = source.get(sx, sy);
            c.a *= alpha;
            blend(x + sx, y + sy, c);
        }
}

Color Canvas::sample(float x, float y) const {
    // Pixel centres sit at +0.5, so x = 1.0 weighs pixels 0 and 1 equally; coordinates past the
    // edge repeat the edge pixels.
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(_w - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(_h - 1));
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, _w - 1), y1 = std::min(y0 + 1, _h - 1);
    float tx = x - x0, ty = y - y0;
    Color top = get(x0, y0).mix(get(x1, y0), tx);
    Color bottom = get(x0, y1).mix(get(x1, y1), tx);
    return top.mix(bottom, ty);
}

Canvas Canvas::fromPixmap(const platform::Pixmap& pixmap) {
    Canvas out(pixmap.width(), pixmap.height());
    for (int y = 0; y < pixmap.height(); ++y)
        for (int x = 0; x < pixmap.width(); ++x) {
            // Pixels are read as 0xAARRGGBB, the same packing toPixmap writes.
            std::uint32_t v = pixmap.readPixel(x, y);
            out.set(x, y,
                    {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f,
                     ((v >> 24) & 255) / 255.0f});
        }
    return out;
}

Bounds Bounds::around(float cx, float cy, float radius) {
    // The square around a circle, grown by one pixel on each side so its soft edge is included; x1
    // and y1 are exclusive in the fill loops.
    return {static_cast<int>(std::floor(cx - radius)) - 1,
            static_cast<int>(std::floor(cy - radius)) - 1,
            static_cast<int>(std::ceil(cx + radius)) + 1,
            static_cast<int>(std::ceil(cy + radius)) + 1};
}

Bounds Bounds::box(float x, float y, float w, float h, float margin) {
    // The rectangle plus margin, rounded outward to whole pixels.
    return {static_cast<int>(std::floor(x - margin)), static_cast<int>(std::floor(y - margin)),
            static_cast<int>(std::ceil(x + w + margin)),
            static_cast<int>(std::ceil(y + h + margin))};
}

platform::Pixmap Canvas::toPixmap() const {
    platform::Pixmap out(_w, _h);
    auto to8 = [](float v) {
        // Channels are clamped to 0..1 and rounded to the nearest of 256 levels, so light summed
        // past 1 saturates here.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            Color c = get(x, y);
            out.writePixel(x, y, (to8(c.a) << 24) | (to8(c.r) << 16) | (to8(c.g) << 8) | to8(c.b));
        }
    return out;
}

Sdf circle(float cx, float cy, float r) {
    // An exact distance to the circle's outline.
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float nx = (x - cx) / rx, ny = (y - cy) / ry;
        // Zero on the outline, but elsewhere only an approximate distance, scaled by the smaller
        // radius; it is exact for a circle.
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(rx, ry);
    };
}

Sdf roundedRect(float x, float y, float w, float h, float radius) {
    return [=](float px, float py) {
        // (x, y) is the top-left corner; radius 0 gives sharp corners.
        float cx = x + w / 2, cy = y + h / 2;
        float qx = std::abs(px - cx) - (w / 2 - radius);
        float qy = std::abs(py - cy) - (h / 2 - radius);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf segment(float x0, float y0, float x1, float y1, float thickness) {
    return [=](float px, float py) {
        float dx = x1 - x0, dy = y1 - y0;
        float len2 = dx * dx + dy * dy;
        // A zero-length segment becomes a circle of half the thickness.
        float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0;
        return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - thickness / 2;
    };
}

Sdf leaf(float x0, float y0, float x1, float y1, float halfWidth) {
    return [=](float px, float py) {
        float dx = x1 - x0, dy = y1 - y0;
        float len = std::hypot(dx, dy);
        float ux = dx / len, uy = dy / len;
        float along = (px - x0) * ux + (py - y0) * uy;
        float across = -(px - x0) * uy + (py - y0) * ux;
        float t = std::clamp(along / len, 0.0f, 1.0f);
        // The half-width follows a sine along the axis, zero at both tips and largest midway; the
        // result keeps the right sign but is not an exact distance.
        float half = halfWidth * std::sin(t * 3.14159265f);
        float d_across = std::abs(across) - half;
        float d_along = std::max(-along, along - len);
        return std::max(d_across, d_along);
    };
}

Sdf unite(const Sdf& a, const Sdf& b) {
    // Union takes the nearer distance, subtraction keeps a where b is outside, and intersection
    // takes the farther distance.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf subtract(const Sdf& a, const Sdf& b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf intersect(const Sdf& a, const Sdf& b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf polygon(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float px, float py) {
        // Distance to the nearest edge, signed by the crossing-number rule.
        std::size_t n = points.size();
        float best = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            float ex = xj - xi, ey = yj - yi;
            float wx = px - xi, wy = py - yi;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
            float dx = wx - ex * t, dy = wy - ey * t;
            best = std::min(best, dx * dx + dy * dy);
            // The toggle is taken when a rightward ray from the point crosses the edge; the first
            // test ensures ey is non-zero for the division.
            if ((yi > py) != (yj > py) && px < xi + (py - yi) * ex / ey) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

Sdf star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<std::pair<float, float>> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius, π/points apart: 5 points give 10
        // corners 36° apart. Angle 0 points up, and rotation turns clockwise on screen.
        float angle = rotation + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        float r = (i % 2 == 0) ? outer : inner;
        corners.emplace_back(cx + r * std::sin(angle), cy - r * std::cos(angle));
    }
    return polygon(std::move(corners));
}

Sdf ring(float cx, float cy, float r, float thickness) {
    // A band of the given thickness centred on a circle of radius r.
    return
        [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - thickness / 2; };
}

Paint verticalGradient(float y0, const Color& top, float y1, const Color& bottom) {
    return [=](float, float y) {
        // Clamped, so it is plain top above y0 and plain bottom below y1.
        return top.mix(bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

Paint radialGradient(float cx, float cy, float r, const Color& inner, const Color& outer) {
    return [=](float x, float y) {
        // Inner at the centre, reaching outer at distance r and staying there beyond it.
        return inner.mix(outer, std::clamp(std::hypot(x - cx, y - cy) / r, 0.0f, 1.0f));
    };
}

} // namespace art
