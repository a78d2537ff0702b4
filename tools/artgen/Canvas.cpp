#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Color Color::hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Color Color::mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Canvas::Canvas(int width, int height)
    : _w(width), _h(height), _px(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

Color Canvas::get(int x, int y) const {
    return _px[static_cast<std::size_t>(y) * _w + x];
}

void Canvas::blend(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _w || y >= _h || c.a <= 0) return;
    Color& d = _px[static_cast<std::size_t>(y) * _w + x];
    float out_a = c.a + d.a * (1 - c.a);
    if (out_a <= 0) return;
    auto ch = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / out_a; };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), out_a};
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float soft) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = shape(px, py);
            float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = paint(px, py);
            c.a *= cover;
            blend(x, y, c);
        }
}

void Canvas::fill(const Sdf& shape, const Color& color, float soft) {
    fill(
        shape, [color](float, float) { return color; }, soft);
}

void Canvas::glow(const Sdf& shape, const Color& color, float radius) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            if (d <= 0 || d >= radius) continue;
            float t = 1 - d / radius;
            Color c = color;
            c.a *= t * t;
            blend(x, y, c);
        }
}

platform::Pixmap Canvas::toPixmap() const {
    platform::Pixmap out(_w, _h);
    auto to8 = [](float v) {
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
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float nx = (x - cx) / rx, ny = (y - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(rx, ry);
    };
}

Sdf roundedRect(float x, float y, float w, float h, float radius) {
    return [=](float px, float py) {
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
        float half = halfWidth * std::sin(t * 3.14159265f);
        float d_across = std::abs(across) - half;
        float d_along = std::max(-along, along - len);
        return std::max(d_across, d_along);
    };
}

Sdf unite(const Sdf& a, const Sdf& b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf subtract(const Sdf& a, const Sdf& b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Paint verticalGradient(float y0, const Color& top, float y1, const Color& bottom) {
    return [=](float, float y) {
        return top.mix(bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

Paint radialGradient(float cx, float cy, float r, const Color& inner, const Color& outer) {
    return [=](float x, float y) {
        return inner.mix(outer, std::clamp(std::hypot(x - cx, y - cy) / r, 0.0f, 1.0f));
    };
}

} // namespace art
