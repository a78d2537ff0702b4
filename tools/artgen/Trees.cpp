/*
 * Paints one tree into a canvas from a Tree description. A shape class answers, for any point,
 * whether the tree covers it and how bright that part is. A shared painter samples each pixel in
 * the shape's bounds four times to get coverage and colour, then lights the rim by probing toward
 * the light. Pines are stacked jagged tiers over a tapering trunk and may get snow on the tiers'
 * upper edges. Broadleaf trees are seeded random lobes over a trunk and three branches and may get
 * blossom dots. Shapes hold a reference to the Tree, so it must outlive them.
 */
#include "Trees.h"

#include "CellArt.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::scenery {

namespace {

// One layer of pine branches, hanging `drop` pixels below its apex and reaching `halfWidth` to
// each side.
struct Tier {
    float apexX, apexY, drop, halfWidth;
};

// A round clump of leaves in a broadleaf crown, in canvas pixels.
struct Lobe {
    float x, y, r;
};

// A tapered stroke from (x0, y0) to (x1, y1). A point hits it when it lies closer to the segment
// than the width, which runs from w0 to w1.
struct Branch {
    float x0, y0, x1, y1, w0, w1;
};

// Where a point sits inside a tree: which part covers it and how deep.
struct Hit {
    // A default Hit means the point misses the tree.
    bool inside = false;
    float shade = 1; // painterly light and shadow of the part
};

class PineShape {
public:
    PineShape(const Tree& t) : _t(t) {
        float h = t.height;
        // One tier per 30 pixels of height, kept between 5 and 11: a 300-pixel tree gets 10 tiers,
        // a 100-pixel tree gets 5.
        int n = std::clamp(static_cast<int>(h / 30), 5, 11);
        float top = t.groundY - h;
        for (int i = 0; i < n; ++i) {
            float f = static_cast<float>(i) / n;
            // Tiers are stored top first. The top apex takes the full lean, matching the trunk
            // axis at the top in at().
            float ax = t.x + t.lean * h * (1 - f);
            // Each lower tier starts 0.8h/n further down and hangs deeper and wider. For h = 300
            // and n = 10, the last tier's apex is 216 below the top, with drop 70.5 and half width
            // 90.
            _tiers.push_back({ax, top + h * 0.80f * f, h * (0.10f + 0.15f * f),
                              h * (0.06f + 0.24f * (i + 1.0f) / n)});
        }
        _trunkTop = top + h * 0.1f;
    }

    // Tiers are tested top first, and the first one that contains the point answers.
    Hit at(float px, float py) const {
        for (std::size_t i = 0; i < _tiers.size(); ++i) {
            const Tier& tr = _tiers[i];
            float dx = std::abs(px - tr.apexX);
            if (dx > tr.halfWidth) continue;
            float u = dx / tr.halfWidth;
            float jag =
                tr.drop * 0.16f *
                (valueNoise((px - tr.apexX) / (tr.halfWidth * 0.09f), i * 3.7f, _t.seed) - 0.5f);
            // The upper edge curves down from the apex. The lower edge sits 0.78 drop below the
            // apex at the centre and 1.12 drop at the tips, with a stronger jag so the underside
            // is ragged.
            float upper = tr.apexY + tr.drop * std::pow(u, 0.85f) + jag;
            float lower = tr.apexY + tr.drop * (0.78f + 0.34f * u * u) + jag * 1.6f;
            if (py < upper || py > lower) continue;
            // The divisor is floored at 1 for thin bands. Shade runs from 1.12 at the upper edge
            // to 0.80 at the lower edge.
            float t = (py - upper) / std::max(1.0f, lower - upper);
            return {true, 1.12f - 0.32f * t};
        }
        // The trunk is 3.5% of the height wide (half width) at the ground and 1.5% at the top,
        // follows the leaning axis, and reaches 2 pixels below the ground.
        float f = std::clamp((_t.groundY - py) / _t.height, 0.0f, 1.0f);
        float half = _t.height * (0.035f - 0.02f * f);
        float cx = _t.x + _t.lean * _t.height * f;
        if (py > _trunkTop && py <= _t.groundY + 2 && std::abs(px - cx) < half) return {true, 0.8f};
        return {};
    }

    // The tier's upper edge, where snow settles.
    float snowDepth(float px, float py) const {
        // Uses the edge without jag. The result runs from 0 at the edge to 1 a quarter drop below
        // it; 2 means no tier edge is near.
        for (const Tier& tr : _tiers) {
            float dx = std::abs(px - tr.apexX);
            if (dx > tr.halfWidth) continue;
            float upper = tr.apexY + tr.drop * std::pow(dx / tr.halfWidth, 0.85f);
            if (py >= upper - 1 && py < upper + tr.drop * 0.25f)
                return (py - upper) / (tr.drop * 0.25f);
        }
        return 2;
    }

    // A half width of 0.32h covers the widest tier (0.30h) plus the lean.
    Bounds bounds() const {
        float w = _t.height * 0.32f + std::abs(_t.lean) * _t.height;
        return Bounds::box(_t.x - w, _t.groundY - _t.height - 4, 2 * w, _t.height + 8);
    }

private:
    const Tree& _t;
    std::vector<Tier> _tiers;
    float _trunkTop;
};

class BroadleafShape {
public:
    BroadleafShape(const Tree& t) : _t(t) {
        // Every draw below comes from this generator in a fixed order, so reordering or adding a
        // draw reshapes every tree that has the same seed.
        Random rnd(t.seed * 31u + 5);
        float h = t.height, R = h * 0.30f;
        _cx = t.x + t.lean * h;
        _cy = t.groundY - h + R * 1.05f;
        _lobes.push_back({_cx, _cy, R * 0.62f});
        for (int i = 0; i < 16; ++i) {
            float a = rnd.range(0, 6.2831853f), d = R * rnd.range(0.3f, 0.72f);
            // Crowns are wider than tall and flatter underneath.
            float lx = _cx + std::cos(a) * d * 1.25f, ly = _cy + std::sin(a) * d * 0.8f;
            _lobes.push_back({lx, ly, R * rnd.range(0.32f, 0.5f)});
        }
        // Sorted by y. at() walks this list from the end, so lower lobes are found first and cover
        // the ones above.
        std::sort(_lobes.begin(), _lobes.end(),
                  [](const Lobe& a, const Lobe& b) { return a.y < b.y; });
        float baseW = h * 0.04f;
        // The trunk must come first, because at() applies the ground flare only to the front
        // branch.
        _branches.push_back({t.x, t.groundY + 2, _cx, _cy + R * 0.2f, baseW, baseW * 0.45f});
        for (int i = 0; i < 3; ++i) {
            // i = 0 and i = 2 go left, i = 1 goes right.
            float side = i % 2 ? 1.0f : -1.0f;
            float sy = t.groundY - h * rnd.range(0.35f, 0.5f);
            float sx = t.x + (_cx - t.x) * (t.groundY - sy) / h;
            _branches.push_back({sx, sy, sx + side * R * rnd.range(0.6f, 0.95f),
                                 _cy + R * rnd.range(-0.2f, 0.25f), baseW * 0.45f, baseW * 0.15f});
        }
    }

    Hit at(float px, float py) const {
        float lx = _t.lightX - _cx, ly = _t.lightY - _cy;
        float len = std::max(1.0f, std::hypot(lx, ly));
        lx /= len;
        ly /= len;
        for (auto it = _lobes.rbegin(); it != _lobes.rend(); ++it) {
            float dx = px - it->x, dy = py - it->y;
            float wobble = it->r * 0.12f * (valueNoise(px / 9.0f, py / 9.0f, _t.seed) - 0.5f);
            if (dx * dx + dy * dy > (it->r + wobble) * (it->r + wobble)) continue;
            // Facing is about −1 away from the light and +1 toward it, so shade spans roughly 0.70
            // to 1.14.
            float facing = (dx * lx + dy * ly) / it->r;
            return {true, 0.92f + 0.22f * facing};
        }
        // Branches are tested only when no lobe covers the point, so the crown hides them.
        for (const Branch& b : _branches) {
            float ex = b.x1 - b.x0, ey = b.y1 - b.y0;
            float len2 = ex * ex + ey * ey;
            float t = std::clamp(((px - b.x0) * ex + (py - b.y0) * ey) / len2, 0.0f, 1.0f);
            // With the flare below, the trunk is 2.2 times wider at its foot, 1.3 times at t =
            // 1/12, and unchanged from t = 1/6 on.
            float w = b.w0 + (b.w1 - b.w0) * t;
            // The trunk flares where it meets the ground.
            if (&b == &_branches.front()) w *= 1 + 1.2f * std::pow(std::max(0.0f, 1 - t * 6), 2.0f);
            if (std::hypot(px - (b.x0 + ex * t), py - (b.y0 + ey * t)) < w) return {true, 0.78f};
        }
        return {};
    }

    // A lobe test without the wobble, used to place blossom.
    bool inCrown(float px, float py) const {
        for (const Lobe& l : _lobes)
            if ((px - l.x) * (px - l.x) + (py - l.y) * (py - l.y) < l.r * l.r) return true;
        return false;
    }

    Bounds bounds() const {
        // Lobes reach about 0.42h from the crown centre: 0.72R × 1.25 + 0.5R.
        float w = _t.height * 0.52f + std::abs(_t.lean) * _t.height;
        return Bounds::box(_t.x - w, _t.groundY - _t.height - 4, 2 * w, _t.height + 8);
    }

    float crownX() const { return _cx; }
    float crownY() const { return _cy; }

private:
    const Tree& _t;
    std::vector<Lobe> _lobes;
    std::vector<Branch> _branches;
    float _cx, _cy;
};

template <typename Shape> void paint(Canvas& c, const Tree& t, const Shape& shape) {
    Bounds b = shape.bounds();
    float lx = t.lightX - t.x, ly = t.lightY - (t.groundY - t.height * 0.6f);
    float len = std::max(1.0f, std::hypot(lx, ly));
    lx /= len;
    ly /= len;
    // Coverage counts the hits in steps of 0.25. Shade is averaged over the hits only.
    const float offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int y = std::max(0, b.y0); y < std::min(c.height(), b.y1); ++y)
        for (int x = std::max(0, b.x0); x < std::min(c.width(), b.x1); ++x) {
            float cover = 0, shade = 0;
            for (const auto& o : offsets) {
                Hit h = shape.at(x + o[0], y + o[1]);
                if (!h.inside) continue;
                cover += 0.25f;
                shade += h.shade * 0.25f;
            }
            if (cover <= 0) continue;
            shade /= cover;
            float px = x + 0.5f, py = y + 0.5f;
            float f = std::clamp((t.groundY - py) / t.height, 0.0f, 1.0f);
            Color col = scaled(t.body.mix(t.top, f), shade);
            if (t.rim.a > 0) {
                // Edges facing the light catch it; on the far side of the
                // tree only a trace of it.
                // Only open sky counts, not the small gaps between tiers.
                float lit = 0;
                // Full rim light when the tree ends within 2 pixels toward the light, 0.4 within
                // 4.5 pixels, none otherwise.
                bool open = !shape.at(px + lx * 14, py + ly * 14).inside;
                if (open && !shape.at(px + lx * 2.0f, py + ly * 2.0f).inside)
                    lit = 1;
                else if (open && !shape.at(px + lx * 4.5f, py + ly * 4.5f).inside)
                    lit = 0.4f;
                // Only the horizontal side of the trunk base is checked.
                float side = (px - t.x) * lx > 0 ? 1.0f : 0.1f;
                col = col.mix(t.rim.withAlpha(1), lit * side * t.rim.a);
            }
            col.a = cover;
            c.blend(x, y, col);
        }
}

} // namespace

void tree(Canvas& c, const Tree& t) {
    if (t.pine) {
        PineShape shape(t);
        paint(c, t, shape);
        if (t.snow.a > 0) {
            Bounds b = shape.bounds();
            for (int y = std::max(0, b.y0); y < std::min(c.height(), b.y1); ++y)
                for (int x = std::max(0, b.x0); x < std::min(c.width(), b.x1); ++x) {
                    float d = shape.snowDepth(x + 0.5f, y + 0.5f);
                    if (d >= 1 || !shape.at(x + 0.5f, y + 0.5f).inside) continue;
                    float n = valueNoise(x / 5.0f, y / 3.0f, t.seed + 3);
                    // Deeper in the band, more noise is needed: at d = 0, noise 0.4 gives full
                    // snow; at d = 0.9, noise 0.7 gives almost none.
                    float k = std::clamp((n * 1.3f - d) * 2.5f, 0.0f, 1.0f) * t.snow.a;
                    c.blend(x, y, t.snow.withAlpha(k));
                }
        }
        return;
    }
    BroadleafShape shape(t);
    paint(c, t, shape);
    if (t.blossom.a > 0) {
        // A separate seed keeps blossom draws apart from the crown's draws.
        Random rnd(t.seed + 17);
        float R = t.height * 0.3f;
        // The dot count grows with crown area: h = 300 gives R = 90 and 405 candidates, and only
        // those inside the crown are drawn.
        int dots = static_cast<int>(R * R * 0.05f);
        for (int i = 0; i < dots; ++i) {
            float px = shape.crownX() + rnd.range(-1.3f, 1.3f) * R;
            float py = shape.crownY() + rnd.range(-1.0f, 0.9f) * R;
            if (!shape.inCrown(px, py)) continue;
            float towardLight = ((t.lightX - px) * 0.3f + (t.lightY - py)) > 0 ? 1.0f : 0.6f;
            // Strength is 1 near the crown top and falls to 0.25 at its bottom, so blossom thins
            // downward.
            float upper = std::clamp(1.1f - (py - (shape.crownY() - R)) / (2 * R), 0.25f, 1.0f);
            float s = rnd.range(0.8f, 1.8f);
            c.fill(circle(px, py, s), t.blossom.withAlpha(t.blossom.a * upper * towardLight), 1,
                   Bounds::around(px, py, s + 1));
        }
    }
}

} // namespace art::scenery
