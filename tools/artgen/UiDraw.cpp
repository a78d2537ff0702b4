/*
 * Drawing primitives built on signed distance: shape builders return Sdf closures that are
 * negative inside and positive outside, and combinators wrap them. Paint closures give a colour
 * per point. The fill, glow, shadow and edge routines turn the distance at each pixel centre into
 * alpha and blend it into a Canvas. Lambdas capture shapes with [=], so a composed shape keeps its
 * own copies of its parts. single and strip then pack canvases into named pictures of 8-bit ARGB
 * pixels.
 */
#include "UiDraw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art::ui {

namespace {

constexpr float PI = 3.14159265f;

// Returns 0 at or below e0 and 1 at or above e1, eased between; e0 and e1 must differ.
float smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The result may be empty, and then the callers' loops draw nothing.
Box clipped(const Box& box, const Canvas& canvas) {
    return {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, canvas.width()),
            std::min(box.y1, canvas.height())};
}

Box whole(const Canvas& canvas) {
    return {0, 0, canvas.width(), canvas.height()};
}

std::uint32_t to8(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

// Covers pixels from floor(c − r) − 1 up to, but not including, ceil(c + r) + 2, leaving a spare
// pixel for antialiasing. For cx = 10 and r = 3, x runs from 6 to 14.
Box Box::around(float cx, float cy, float radius) {
    return {static_cast<int>(std::floor(cx - radius)) - 1,
            static_cast<int>(std::floor(cy - radius)) - 1,
            static_cast<int>(std::ceil(cx + radius)) + 2,
            static_cast<int>(std::ceil(cy + radius)) + 2};
}

Box Box::of(float x, float y, float w, float h, float margin) {
    return {static_cast<int>(std::floor(x - margin)), static_cast<int>(std::floor(y - margin)),
            static_cast<int>(std::ceil(x + w + margin)),
            static_cast<int>(std::ceil(y + h + margin))};
}

// pts must not be empty. The distance is the least over all edges, and the sign comes from
// even-odd crossings, so overlapping loops alternate between inside and outside.
Sdf polygon(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float px, float py) {
        const std::size_t n = pts.size();
        float dx0 = px - pts[0].first, dy0 = py - pts[0].second;
        float best = dx0 * dx0 + dy0 * dy0;
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            float ax = pts[j].first, ay = pts[j].second;
            float bx = pts[i].first, by = pts[i].second;
            float ex = bx - ax, ey = by - ay;
            float wx = px - ax, wy = py - ay;
            float len2 = ex * ex + ey * ey;
            // A zero-length edge measures from its start point.
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
            float qx = wx - ex * t, qy = wy - ey * t;
            best = std::min(best, qx * qx + qy * qy);
            // Even-odd crossing test on a horizontal ray.
            if ((ay > py) != (by > py) && px < ax + (py - ay) * ex / ey) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

// Vertices alternate between outer and inner radius, 180/points degrees apart, starting straight
// up and turning clockwise on screen. With points = 4, the tips sit at 0, 90, 180 and 270.
Sdf star(float cx, float cy, float outer, float inner, int points, float turnDegrees) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = (turnDegrees + 180.0f * i / points) * PI / 180.0f;
        pts.emplace_back(cx + r * std::sin(a), cy - r * std::cos(a));
    }
    return polygon(std::move(pts));
}

Sdf ring(float cx, float cy, float radius, float thickness) {
    return [=](float x, float y) {
        return std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2;
    };
}

// Angles are in degrees from straight up, clockwise, with a0 ≤ a1. Beyond the ends, distance is
// measured to the nearer endpoint, which gives round caps.
Sdf arc(float cx, float cy, float radius, float thickness, float a0, float a1) {
    float r0 = a0 * PI / 180.0f, r1 = a1 * PI / 180.0f;
    float ex0 = cx + radius * std::sin(r0), ey0 = cy - radius * std::cos(r0);
    float ex1 = cx + radius * std::sin(r1), ey1 = cy - radius * std::cos(r1);
    return [=](float x, float y) {
        float a = std::atan2(x - cx, -(y - cy));
        // Bring the angle into [r0, r0 + 2π).
        while (a < r0)
            a += 2 * PI;
        while (a >= r0 + 2 * PI)
            a -= 2 * PI;
        if (a <= r1) return std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2;
        float d0 = std::hypot(x - ex0, y - ey0), d1 = std::hypot(x - ex1, y - ey1);
        return std::min(d0, d1) - thickness / 2;
    };
}

// A positive amount grows the shape outward, and a negative amount shrinks it.
Sdf grow(const Sdf& shape, float amount) {
    return [=](float x, float y) { return shape(x, y) - amount; };
}

Sdf moved(const Sdf& shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

Sdf intersect(const Sdf& a, const Sdf& b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// A polynomial smooth minimum with blend width k, which must not be 0. Far apart it returns the
// nearer shape; where da = db it returns da − k/4, which fills the crease.
Sdf smoothUnite(const Sdf& a, const Sdf& b, float k) {
    return [=](float x, float y) {
        float da = a(x, y), db = b(x, y);
        float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
        return db + (da - db) * h - k * h * (1 - h);
    };
}

// The query point is rotated by −degrees into the ellipse's frame, so the ellipse turns clockwise
// on screen.
Sdf turnedEllipse(float cx, float cy, float rx, float ry, float degrees) {
    const float a = degrees * PI / 180.0f, c = std::cos(a), s = std::sin(a);
    const Sdf upright = ellipse(0, 0, rx, ry);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        return upright(dx * c + dy * s, -dx * s + dy * c);
    };
}

Sdf roundedBox(float cx, float cy, float w, float h, float radius) {
    return roundedRect(cx - w / 2, cy - h / 2, w, h, radius);
}

// Each quadrant around the centre uses its own corner radius, for example tl for points up and to
// the left. Each radius should be at most half of w and h.
Sdf roundedBox4(float cx, float cy, float w, float h, float tl, float tr, float br, float bl) {
    return [=](float x, float y) {
        float px = x - cx, py = y - cy;
        float r = px < 0 ? (py < 0 ? tl : bl) : (py < 0 ? tr : br);
        float qx = std::abs(px) - (w / 2 - r), qy = std::abs(py) - (h / 2 - r);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Paint solid(const Color& c) {
    return [c](float, float) { return c; };
}

// The colour comes from projecting the point onto the axis, clamped to c0 before the start and c1
// past the end; the endpoints must differ.
Paint linear(float x0, float y0, const Color& c0, float x1, float y1, const Color& c1) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
        return c0.mix(c1, t);
    };
}

// Two gradients meet at ym; x is ignored.
Paint vertical3(float y0, const Color& top, float ym, const Color& mid, float y1,
                const Color& bottom) {
    return [=](float, float y) {
        if (y <= ym) return top.mix(mid, std::clamp((y - y0) / (ym - y0), 0.0f, 1.0f));
        return mid.mix(bottom, std::clamp((y - ym) / (y1 - ym), 0.0f, 1.0f));
    };
}

// Only the colour moves toward white; alpha stays as it was.
Color lighter(const Color& c, float amount) {
    return c.mix(Color{1, 1, 1, c.a}, amount);
}

Color darker(const Color& c, float amount) {
    return c.mix(Color{0, 0, 0, c.a}, amount);
}

void fillIn(Canvas& canvas, const Sdf& shape, const Paint& paint, float soft, const Box& box) {
    Box b = clipped(box, canvas);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float cover = std::clamp(0.5f - shape(px, py) / soft, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = paint(px, py);
            c.a *= cover;
            canvas.blend(x, y, c);
        }
}

void fillIn(Canvas& canvas, const Sdf& shape, const Color& color, float soft, const Box& box) {
    fillIn(canvas, shape, solid(color), soft, box);
}

// Glow lies outside the shape only and fades quadratically: radius 4 and d = 2 give a quarter of
// the alpha.
void glowIn(Canvas& canvas, const Sdf& shape, const Color& color, float radius, const Box& box) {
    Box b = clipped(box, canvas);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            if (d <= 0 || d >= radius) continue;
            float t = 1 - d / radius;
            Color c = color;
            c.a *= t * t;
            canvas.blend(x, y, c);
        }
}

void shadow(Canvas& canvas, const Sdf& shape, float dx, float dy, float blur, const Color& color) {
    Box b = whole(canvas);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float d = shape(x + 0.5f - dx, y + 0.5f - dy);
            float a = 1 - smoothstep(-blur * 0.35f, blur, d);
            if (a <= 0) continue;
            Color c = color;
            c.a *= a;
            canvas.blend(x, y, c);
        }
}

// Covers a band inside the outline, antialiased at the boundary and fading quadratically to zero
// at `depth`: depth 4 and d = −2 give a quarter.
void innerEdge(Canvas& canvas, const Sdf& shape, const Color& color, float depth) {
    Box b = whole(canvas);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = shape(px, py);
            if (d >= 0.5f || d <= -depth) continue;
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            float t = 1 + std::min(d, 0.0f) / depth;
            Color c = color;
            c.a *= cover * t * t;
            canvas.blend(x, y, c);
        }
}

// Alpha falls with a smoothstep from full at the centre to zero at the radius.
void softDot(Canvas& canvas, float cx, float cy, float radius, const Color& color) {
    Box b = clipped(Box::around(cx, cy, radius), canvas);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d >= 1) continue;
            float t = 1 - d;
            Color c = color;
            c.a *= t * t * (3 - 2 * t);
            canvas.blend(x, y, c);
        }
}

void fade(Canvas& canvas, float factor) {
    // Blending over a transparent canvas copies a pixel exactly, so the faded
    // picture is rebuilt rather than changed in place.
    Canvas out(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Color c = canvas.get(x, y);
            c.a *= factor;
            out.blend(x, y, c);
        }
    canvas = out;
}

// Each source pixel is blended at its offset, with its alpha scaled by `alpha`.
void paste(Canvas& target, const Canvas& source, int x, int y, float alpha) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            Color c = source.get(sx, sy);
            c.a *= alpha;
            target.blend(x + sx, y + sy, c);
        }
}

namespace {

// Packs each pixel as 0xAARRGGBB.
platform::Pixmap toCleanPixmap(const Canvas& canvas) {
    platform::Pixmap out(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Color c = canvas.get(x, y);
            std::uint32_t a = to8(c.a);
            // Fully transparent pixels carry no colour, which keeps the files small.
            std::uint32_t argb =
                a == 0 ? 0 : (a << 24) | (to8(c.r) << 16) | (to8(c.g) << 8) | to8(c.b);
            out.writePixel(x, y, argb);
        }
    return out;
}

} // namespace

Picture single(const std::string& key, const Canvas& canvas) {
    return {key + ".png", toCleanPixmap(canvas)};
}

Picture strip(const std::string& key, const std::vector<Canvas>& frames) {
    if (frames.empty()) throw std::runtime_error("strip without frames: " + key);
    const int w = frames[0].width(), h = frames[0].height();
    Canvas all(w * static_cast<int>(frames.size()), h);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].width() != w || frames[i].height() != h)
            throw std::runtime_error("strip frames differ in size: " + key);
        paste(all, frames[i], static_cast<int>(i) * w, 0);
    }
    std::string name = key + "@" + std::to_string(w) + "x" + std::to_string(h) + "x" +
                       std::to_string(frames.size()) + ".png";
    return {name, toCleanPixmap(all)};
}

// Moves the pictures out of `more`, which is taken by value.
void append(std::vector<Picture>& to, std::vector<Picture> more) {
    for (Picture& p : more)
        to.push_back(std::move(p));
}

} // namespace art::ui
