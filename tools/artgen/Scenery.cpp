/*
 * Paints layers of a night landscape onto a Canvas. sky overwrites every pixel opaquely, so it
 * comes first. halo, aurora and the moon's lit side add light. ridge builds a per-pixel coverage
 * mask of hills and trees in LayerMask and then paints it in one pass. water reflects a separate,
 * already painted `above` canvas, and waterBand renders just a strip of that same water. finish
 * applies vignette and grain. Functions that take a Random& draw from the caller's sequence, so
 * the order of calls changes every later result.
 */
#include "Scenery.h"

#include "CellArt.h"

#include <algorithm>
#include <cmath>

namespace art::scenery {

namespace {

constexpr float PI = 3.14159265f;

// Clamped Hermite ease. The edges may be given in reverse order, as in ridge, which gives a curve
// that falls as x grows.
float smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color mul(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Adds b scaled by k and keeps a's alpha. Nothing here clamps, so channels may exceed 1.
Color add(const Color& a, const Color& b, float k) {
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a};
}

} // namespace

// stops must be non-empty and sorted by y.
void sky(Canvas& c, const std::vector<Stop>& stops, std::uint32_t seed) {
    for (int y = 0; y < c.height(); ++y) {
        float fy = y + 0.5f;
        Color row = stops.front().color;
        // The row ends with the mix for the last pair whose upper stop lies above fy. For stops at
        // 0 and 400 and row 100.5, t = smoothstep(0.25) ≈ 0.156. Rows below the last stop end with
        // t = 1, so they take the last colour. Rows above the second stop's predecessor break at
        // once and keep the front colour.
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (fy <= stops[i - 1].y) break;
            float t = smoothstep(stops[i - 1].y, stops[i].y, fy);
            row = stops[i - 1].color.mix(stops[i].color, t);
        }
        for (int x = 0; x < c.width(); ++x) {
            // Low-frequency fbm, centred on zero, varies brightness by at most ±8%.
            float drift = fbm(x / 520.0f, y / 260.0f, 3, seed) - 0.5f;
            Color p = mul(row, 1 + drift * 0.16f);
            p.a = 1;
            c.set(x, y, p);
        }
    }
}

// Falloff 1/(1+d²/r²) is 0.5 at one radius. Subtracting 0.015 ends the light near 8.1 radii.
// squash divides dy, so values above 1 stretch the halo vertically. Every canvas pixel is visited.
void halo(Canvas& c, float cx, float cy, float radius, const Color& color, float squash) {
    float inv = 1.0f / (radius * radius);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float dx = x + 0.5f - cx, dy = (y + 0.5f - cy) / squash;
            float k = 1.0f / (1.0f + (dx * dx + dy * dy) * inv) - 0.015f;
            if (k <= 0) continue;
            c.addLight(x, y, color.withAlpha(color.a * k));
        }
}

void moon(Canvas& c, float cx, float cy, float r, const Color& color, float phase,
          float shadowAngle) {
    // The shadow disc sits phase·2r from the centre along shadowAngle, with y negated because
    // screen y grows downward. At phase 0.5 it is offset by exactly r.
    float sx = cx + std::cos(shadowAngle) * phase * 2 * r;
    float sy = cy - std::sin(shadowAngle) * phase * 2 * r;
    Bounds area = Bounds::around(cx, cy, r + 2);
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = std::hypot(px - cx, py - cy);
            float cover = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            // Pixels inside the shadow disc, widened by 2%, get lit 0. phase 0 or less lights the
            // whole disc.
            float lit =
                phase > 0 ? std::clamp(std::hypot(px - sx, py - sy) - r * 1.02f + 0.5f, 0.0f, 1.0f)
                          : 1.0f;
            // Brightness runs from 1.0 at the centre to 0.82 at the rim. The fixed noise seed
            // gives every moon the same markings, scaled to its radius. Only positive noise
            // darkens, by at most 11%.
            float limb = std::sqrt(std::max(0.0f, 1 - (d * d) / (r * r)));
            float mare = fbm((px - cx) / (r * 0.45f), (py - cy) / (r * 0.45f), 4, 911) - 0.5f;
            Color body = mul(color, (0.82f + 0.18f * limb) * (1 - 0.22f * std::max(mare, 0.0f)));
            body.a = 1;
            Color back = c.get(x, y);
            // The unlit side keeps 85% of the background and tints it faintly with the moon
            // colour, so the dark part still hides what lies behind.
            Color shadow = add(mul(back, 0.85f), color, 0.05f);
            Color p = shadow.mix(body, lit);
            p.a = cover;
            c.blend(x, y, p);
        }
}

void stars(Canvas& c, Random& rnd, int count, float horizon, const Color& tint) {
    for (int i = 0; i < count; ++i) {
        float x = rnd.range(0, static_cast<float>(c.width()));
        // Raising unit() to 1.25 crowds stars towards the top. fade drops brightness to 0 at the
        // horizon.
        float y = horizon * std::pow(rnd.unit(), 1.25f);
        float fade = std::pow(1 - y / horizon, 0.7f);
        float b = rnd.range(0.25f, 1.0f) * fade;
        Color col = tint.mix(Color{1, 1, 1, 1}, rnd.unit() * 0.6f);
        // About 6% of stars are big. A big star skips one range draw, so the number of draws per
        // star varies.
        bool big = rnd.unit() < 0.06f;
        c.glowPoint(x, y, big ? 1.3f : rnd.range(0.5f, 0.85f), col.withAlpha(b));
        if (big) {
            c.glowPoint(x, y, 4.0f, col.withAlpha(b * 0.18f));
            for (int k = -6; k <= 6; ++k) {
                if (k == 0) continue;
                // The cross arms fade exponentially. At k = 1 the alpha is about 0.33·b, and at k
                // = 6 about 0.027·b.
                float a = b * 0.55f * std::exp(-std::abs(k) / 2.0f);
                c.glowPoint(x + k, y, 0.45f, col.withAlpha(a));
                c.glowPoint(x, y + k, 0.45f, col.withAlpha(a));
            }
        }
    }
}

void clouds(Canvas& c, float y, float thickness, const Color& color, float alpha,
            std::uint32_t seed, float stretch) {
    // Only rows within 2.5 thicknesses of y are visited. The Gaussian band there is about 0.37 at
    // one thickness out.
    int y0 = std::max(0, static_cast<int>(y - 2.5f * thickness));
    int y1 = std::min(c.height(), static_cast<int>(y + 2.5f * thickness));
    for (int yy = y0; yy < y1; ++yy) {
        float band = std::exp(-std::pow((yy - y) / thickness, 2.0f));
        for (int x = 0; x < c.width(); ++x) {
            float n = fbm(x / (380.0f * stretch), yy / 70.0f, 5, seed);
            // Noise under 0.48 gives no cloud. Noise at about 0.79 or above gives full density.
            float d = std::clamp((n - 0.48f) * 3.2f, 0.0f, 1.0f) * band;
            if (d <= 0.003f) continue;
            // Lit from above: lighter on the upper side of the band.
            float lit = std::clamp(0.75f - (yy - y) / (2.5f * thickness), 0.35f, 1.0f);
            Color p = mul(color, lit);
            p.a = alpha * d;
            c.blend(x, yy, p);
        }
    }
}

void aurora(Canvas& c, float y0, float y1, const Color& low, const Color& high,
            std::uint32_t seed) {
    const float span = y1 - y0;
    // Two ribbons: a broad main curtain and a fainter one above it.
    for (int ribbon = 0; ribbon < 2; ++ribbon) {
        std::uint32_t s = seed + 31u * ribbon;
        float level = ribbon == 0 ? 0.8f : 0.45f, weight = ribbon == 0 ? 1.0f : 0.55f;
        for (int x = 0; x < c.width(); ++x) {
            // The curtain's lower edge wanders by up to ±18% of the span through fbm and ±10%
            // through a slow sine. The second ribbon sits higher, at 45%.
            float base = y0 + span * level +
                         span * 0.18f * (fbm(x / 380.0f, 0.5f, 3, s) - 0.5f) * 2 +
                         span * 0.1f * std::sin(x / 210.0f + ribbon * 2.1f);
            // Noise at x/6 gives fine vertical streaks, 0.35 to 1. The broad strength noise
            // switches whole stretches of sky off where it is below 0.25.
            float rays = 0.35f + 0.65f * fbm(x / 6.0f, 3.7f, 2, s + 9);
            float strength = smoothstep(0.25f, 0.7f, fbm(x / 260.0f, 7.1f, 3, s + 3)) * weight;
            if (strength <= 0.01f) continue;
            for (int y = 0; y < std::min(c.height(), static_cast<int>(base + 40)); ++y) {
                float d = base - y; // height above the curtain's lower edge
                // A soft lower hem, then a slow fade upwards.
                float k =
                    1 / (1 + std::exp(-d / 5.0f)) * std::exp(-std::max(d, 0.0f) / (span * 0.32f));
                k *= rays * strength;
                if (k < 0.003f) continue;
                // Colour goes from low at the lower edge to high half a span above it.
                Color col = low.mix(high, std::clamp(d / (span * 0.5f), 0.0f, 1.0f));
                c.addLight(x, y, col.withAlpha(col.a * k));
            }
        }
    }
}

namespace {

// Coverage of one tree line, built shape by shape (the largest coverage of
// any shape wins), then painted in one pass.
class LayerMask {
public:
    // Coverage per pixel, all zero at first. Writes keep the maximum, clamped to 1. Reads and
    // writes outside the grid return 0 or are ignored.
    LayerMask(int w, int h) : _w(w), _h(h), _m(static_cast<std::size_t>(w) * h, 0.0f) {}

    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= _w || y >= _h) return 0;
        return _m[static_cast<std::size_t>(y) * _w + x];
    }
    void cover(int x, int y, float v) {
        if (x < 0 || y < 0 || x >= _w || y >= _h || v <= 0) return;
        float& m = _m[static_cast<std::size_t>(y) * _w + x];
        m = std::max(m, std::min(v, 1.0f));
    }
    // Everything below the curve top(x), down to `floor`.
    template <typename F> void below(F&& top, float floor) {
        for (int x = 0; x < _w; ++x) {
            // Three sub-samples per column anti-alias the curve. Each adds the part of the pixel
            // row lying below it: top 10.3 at row 10 gives 0.7.
            float t0 = top(x + 0.17f), t1 = top(x + 0.5f), t2 = top(x + 0.83f);
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({t0, t1, t2}))));
            int y1 = std::min(_h, static_cast<int>(std::ceil(floor)));
            for (int y = y0; y < y1; ++y) {
                float v = (std::clamp(y + 1 - t0, 0.0f, 1.0f) + std::clamp(y + 1 - t1, 0.0f, 1.0f) +
                           std::clamp(y + 1 - t2, 0.0f, 1.0f)) /
                          3;
                // The row containing floor gets partial coverage, floor - y.
                cover(x, y, v * std::clamp(floor - y, 0.0f, 1.0f));
            }
        }
    }
    void disc(float cx, float cy, float r, std::uint32_t seed) {
        Bounds b = Bounds::around(cx, cy, r * 1.1f);
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // The radius wobbles by ±5% of r. The 1.1r bounds cover the largest wobbled
                // radius.
                float wobble = r * 0.1f * (valueNoise(px / 5.0f, py / 5.0f, seed) - 0.5f);
                cover(x, y,
                      std::clamp(r + wobble - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f));
            }
    }
    void column(float cx, float halfWidth, float y0, float y1) {
        for (int y = std::max(0, static_cast<int>(y0));
             y < std::min(_h, static_cast<int>(std::ceil(y1))); ++y)
            for (int x = static_cast<int>(std::floor(cx - halfWidth)) - 1; x <= cx + halfWidth + 1;
                 ++x)
                cover(x, y, std::clamp(halfWidth - std::abs(x + 0.5f - cx) + 0.5f, 0.0f, 1.0f));
    }
    // A pine tier: from its apex, edges falling to drooping branch tips.
    void tier(float ax, float ay, float drop, float w, float jagScale, std::uint32_t seed) {
        Bounds b = Bounds::box(ax - w, ay - 1, 2 * w, drop * 1.3f + 2);
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                float v = 0;
                // Four sub-samples of 0.25 each give up to 1.
                for (float oy : {0.25f, 0.75f})
                    for (float ox : {0.25f, 0.75f}) {
                        float px = x + ox, py = y + oy, dx = std::abs(px - ax);
                        if (dx >= w) continue;
                        float u = dx / w;
                        float jag =
                            drop * 0.22f * (valueNoise((px - ax) / jagScale, 1.7f, seed) - 0.5f);
                        // At the centre the band spans from the apex to 0.8·drop. At the tips (u =
                        // 1) it narrows to drop–1.15·drop, so the tips droop. The lower edge takes
                        // 1.5 times the jag, so its edge is more ragged.
                        float upper = ay + drop * std::pow(u, 0.85f) + jag;
                        float lower = ay + drop * (0.8f + 0.35f * u * u) + jag * 1.5f;
                        if (py >= upper && py <= lower) v += 0.25f;
                    }
                cover(x, y, v);
            }
    }

private:
    int _w, _h;
    std::vector<float> _m;
};

} // namespace

void ridge(Canvas& c, const Ridge& r) {
    const int W = c.width(), H = c.height();
    // Hill line centred on baseY, within ±hillAmp.
    auto hill = [&r](float x) {
        return r.baseY + r.hillAmp * (fbm(x / r.hillScale, 0.37f, 3, r.seed) - 0.5f) * 2;
    };
    LayerMask mask(W, H);
    mask.below(hill, r.floorY);

    struct Crown {
        float x, y, radius;
    };
    std::vector<Crown> crowns;
    // Seeded from r.seed, so the same Ridge always grows the same trees.
    Random rnd(r.seed * 7919u + 13);
    if (r.trees != TreeKind::None) {
        // Starting up to one spacing left of 0 and running past W + spacing lets trees overhang
        // both edges.
        float x = -rnd.range(0, r.spacing);
        while (x < W + r.spacing) {
            x += r.spacing * rnd.range(0.55f, 1.45f);
            // dc is 0 at the centre and 1 at the edges.
            float dc = std::min(1.0f, std::abs(x - W / 2.0f) / (W / 2.0f));
            // The skip chance is centreGap at the centre and a quarter of that at dc = 0.5. The
            // unit() draw happens only when centreGap > 0.
            if (r.centreGap > 0 && rnd.unit() < r.centreGap * (1 - dc) * (1 - dc)) continue;
            // With edgeGrowth 0.5, trees at the edge are 1.5 times taller.
            float h = rnd.range(r.treeMin, r.treeMax) * (1 + r.edgeGrowth * dc * dc);
            // The base sits slightly below the hill so trunks root into it.
            float base = hill(x) + h * 0.06f;
            bool pine =
                r.trees == TreeKind::Pine || (r.trees == TreeKind::Mixed && rnd.unit() < 0.55f);
            // Drawn for every tree, pine or not, so the sequence does not depend on the tree kind.
            std::uint32_t treeSeed = static_cast<std::uint32_t>(rnd.next());
            if (pine) {
                // Stacked tiers with ragged branch tips over a thin trunk.
                const int tiers = std::clamp(static_cast<int>(h / 13), 3, 8);
                float hw = h * 0.25f * r.widthScale * rnd.range(0.85f, 1.15f);
                float apex = base - h;
                float lean = rnd.range(-0.04f, 0.04f) * h;
                // The trunk starts 30% down from the apex and ends 4 px below the base, but never
                // past floorY.
                mask.column(x, std::max(0.6f, h * 0.022f * std::min(1.0f, r.widthScale * 3)),
                            apex + h * 0.3f, std::min(base + 4, r.floorY));
                // Tiers step down 0.68·h in all and widen from 0.3 to 1 of hw towards the bottom.
                // The lean shifts upper tiers most.
                for (int i = 0; i < tiers; ++i) {
                    float f = static_cast<float>(i) / tiers;
                    float w = hw * (0.3f + 0.7f * (i + 1) / tiers);
                    mask.tier(x + lean * (1 - f), apex + h * 0.68f * f, h * (0.16f + 0.2f * f), w,
                              std::max(1.5f, w * 0.12f), treeSeed + i);
                }
            } else {
                float R = h * 0.3f * r.widthScale * rnd.range(0.85f, 1.15f);
                // Places the crown's top at base - h.
                float cy = base - h + R;
                mask.column(x, std::max(0.8f, h * 0.035f), cy, std::min(base + 4, r.floorY));
                crowns.push_back({x, cy + R * 0.15f, R * 0.85f});
                for (int k = 0; k < 7; ++k) {
                    float a = rnd.range(0, 2 * PI);
                    float d = R * rnd.range(0.25f, 0.65f);
                    crowns.push_back({x + std::cos(a) * d * 1.15f,
                                      cy + R * 0.15f + std::sin(a) * d * 0.75f,
                                      R * rnd.range(0.38f, 0.58f)});
                }
                // The last eight entries are this tree's main crown and its seven satellites. They
                // share treeSeed. crowns keeps them for the blossom pass.
                for (std::size_t k = crowns.size() - 8; k < crowns.size(); ++k)
                    mask.disc(crowns[k].x, crowns[k].y, crowns[k].radius, treeSeed);
            }
        }
    }

    // Light comes from (lightX, lightY): edges facing it are rimmed.
    const float span = std::max(60.0f, H - r.baseY + 60);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float m = mask.at(x, y);
            if (m <= 0) continue;
            // Vertical gradient from 40 px above baseY over at least 60 px. The texture then
            // changes brightness by ±texture.
            float t = std::clamp((y - (r.baseY - 40)) / span, 0.0f, 1.0f);
            Color body = r.top.mix(r.bottom, t);
            float tex = fbm(x / 38.0f, y / 30.0f, 2, r.seed + 77) - 0.5f;
            body = mul(body, 1 + r.texture * tex * 2);
            if (r.rim.a > 0) {
                float lx = r.lightX - x, ly = r.lightY - y;
                float len = std::max(1.0f, std::hypot(lx, ly));
                lx /= len;
                ly /= len;
                // Samples the mask one and 2.2 rim widths towards the light. A fully inside pixel
                // gets 0. An edge with near = 0 gets at least 0.75.
                float near = mask.at(static_cast<int>(std::lround(x + lx * r.rimWidth)),
                                     static_cast<int>(std::lround(y + ly * r.rimWidth)));
                float far = mask.at(static_cast<int>(std::lround(x + lx * r.rimWidth * 2.2f)),
                                    static_cast<int>(std::lround(y + ly * r.rimWidth * 2.2f)));
                float lit = std::clamp(m - near, 0.0f, 1.0f) * 0.75f +
                            std::clamp(m - far, 0.0f, 1.0f) * 0.25f;
                // Crowns catch the light; the bare hill line between trunks hardly.
                float height = smoothstep(r.baseY + r.hillAmp, r.baseY - r.hillAmp - 12,
                                          static_cast<float>(y));
                body = body.mix(r.rim.withAlpha(1), lit * r.rim.a * (0.25f + 0.75f * height));
            }
            if (r.snow.a > 0) {
                float n = fbm(x / 6.0f, y / 4.0f, 2, r.seed + 5);
                // Noise chooses a look-up of 1 to 4 px. Where there is open sky above, the pixel
                // takes snow, so only top surfaces whiten.
                int reach = 1 + static_cast<int>(n * 4);
                float open = 1 - mask.at(x, y - reach);
                body = body.mix(r.snow.withAlpha(1), std::clamp(open, 0.0f, 1.0f) * r.snow.a);
            }
            body.a = m;
            c.blend(x, y, body);
        }
    if (r.blossom.a > 0) {
        for (const Crown& crown : crowns) {
            // A crown of radius 20 gets 48 dots. Taking the square root of unit() spreads them
            // evenly over the disc.
            int dots = static_cast<int>(crown.radius * crown.radius * 0.12f);
            for (int i = 0; i < dots; ++i) {
                float a = rnd.range(0, 2 * PI), d = crown.radius * std::sqrt(rnd.unit()) * 0.92f;
                float px = crown.x + std::cos(a) * d, py = crown.y + std::sin(a) * d;
                // Dots are kept only where coverage is full, so none spill past the silhouette.
                if (mask.at(static_cast<int>(px), static_cast<int>(py)) < 0.99f) continue;
                // Denser and brighter towards the top of the crown.
                float k = std::clamp(0.9f - (py - (crown.y - crown.radius)) / (2.2f * crown.radius),
                                     0.15f, 1.0f);
                Color col = r.blossom.mix(r.top, rnd.unit() * 0.35f);
                c.fill(circle(px, py, rnd.range(0.8f, 1.7f)), col.withAlpha(r.blossom.a * k), 1,
                       Bounds::around(px, py, 3));
            }
        }
    }
}

void mist(Canvas& c, float y, float height, const Color& color, float alpha, std::uint32_t seed) {
    int y0 = std::max(0, static_cast<int>(y - 2.5f * height));
    int y1 = std::min(c.height(), static_cast<int>(y + 2.5f * height));
    for (int yy = y0; yy < y1; ++yy) {
        float band = std::exp(-std::pow((yy - y) / height, 2.0f));
        for (int x = 0; x < c.width(); ++x) {
            float n = fbm(x / 260.0f, yy / 45.0f, 4, seed);
            // Noise below about 0.16 leaves no mist. At 0.78 or above the full band alpha applies.
            float k = band * std::clamp(n * 1.6f - 0.25f, 0.0f, 1.0f) * alpha;
            if (k <= 0.002f) continue;
            c.blend(x, yy, color.withAlpha(k));
        }
    }
}

void fireflies(Canvas& c, Random& rnd, int count, float x0, float y0, float x1, float y1,
               const Color& color, float size) {
    for (int i = 0; i < count; ++i) {
        float x = rnd.range(x0, x1), y = rnd.range(y0, y1);
        float s = rnd.range(0.7f, 1.5f) * size;
        float b = rnd.range(0.45f, 1.0f);
        // Wide faint halo, then a mid glow, then a small lighter core. Each firefly takes four
        // draws.
        c.glowPoint(x, y, s * 5, color.withAlpha(0.22f * b));
        c.glowPoint(x, y, s * 1.6f, color.withAlpha(0.6f * b));
        c.glowPoint(x, y, s * 0.7f, lighter(color, 0.6f).withAlpha(b));
    }
}

void specks(Canvas& c, Random& rnd, int count, const Color& color, float size) {
    for (int i = 0; i < count; ++i) {
        float x = rnd.range(0, static_cast<float>(c.width()));
        float y = rnd.range(0, static_cast<float>(c.height()));
        float s = size * rnd.range(0.5f, 1.2f);
        c.fill(ellipse(x, y, s, s * rnd.range(0.6f, 1.0f)),
               color.withAlpha(color.a * rnd.range(0.3f, 0.9f)), std::max(1.0f, s * 0.8f),
               Bounds::around(x, y, s + 2));
    }
}

void lantern(Canvas& c, float x, float y, float size, const Color& light) {
    Color dark = Color::hex(0x0a0d16);
    // The hanger runs from 6 to 1.1 sizes above the lantern.
    c.fill(segment(x, y - size * 6, x, y - size * 1.1f, std::max(1.0f, size * 0.18f)), dark, 1,
           Bounds::around(x, y - size * 3.5f, size * 3));
    c.glowPoint(x, y, size * 7, light.withAlpha(0.25f));
    c.glowPoint(x, y, size * 2.6f, light.withAlpha(0.55f));
    // The glass is filled after the glows, so it lies over them. The cap follows last.
    c.fill(roundedRect(x - size * 0.8f, y - size * 1.2f, size * 1.6f, size * 2.3f, size * 0.5f),
           radialGradient(x, y, size * 1.6f, lighter(light, 0.7f), light), 1,
           Bounds::around(x, y, size * 2));
    c.fill(roundedRect(x - size * 0.9f, y - size * 1.35f, size * 1.8f, size * 0.4f, size * 0.15f),
           dark, 1, Bounds::around(x, y, size * 2));
}

namespace {

Color waterPixel(const Canvas& above, float horizon, float glitterX, const Color& tint, float time,
                 std::uint32_t seed, int x, int y, float H) {
    // Every time term uses a whole multiple of 2π·time, so times 0 and 1 give the same frame and
    // an animation loops.
    float phase = 2 * PI * time;
    float dist = y + 0.5f - horizon;
    // depth is 0 at the horizon and 1 at the bottom. Noise scales and displacement grow with it.
    float depth = std::clamp(dist / (H - horizon), 0.0f, 1.0f);
    float n = valueNoise(x / (50.0f + 220 * depth), dist / (2.5f + 10 * depth), seed);
    float wobble = std::sin(phase + n * 4 * PI);
    float sx = x + 0.5f + wobble * (1.5f + 9 * depth);
    // Mirrors the row about the horizon and shortens the reflection by 5%. The clamp below keeps
    // the sample inside the canvas.
    float sy = horizon - dist * 0.95f - 1 + wobble * (0.6f + 2.5f * depth);
    Color src = above.sample(sx, std::max(sy, 0.5f));
    // Darkens from 62% near the shore to 44% at the bottom, and tints by 25% to 55%.
    Color p = mul(src, 0.62f - 0.18f * depth).mix(tint, 0.25f + 0.3f * depth);
    // Light ripple lines running across the lake, broken into short dashes.
    float rows = dist / (1.2f + 5 * depth);
    float dash =
        smoothstep(0.45f, 0.75f, valueNoise(x / (40.0f + 160 * depth), rows * 0.5f, seed + 3));
    // The tenth power narrows each sine crest into a thin line. dash breaks it into pieces.
    float line = std::pow(std::max(0.0f, std::sin(2 * phase - rows * 2.1f + n * 3)), 10.0f) * dash;
    p = add(p, lighter(tint, 0.6f), line * (0.06f + 0.08f * depth));
    // The moon's glittering path.
    float width = 30 + 170 * depth;
    float path = std::exp(-std::pow((x + 0.5f - glitterX) / width, 2.0f));
    if (path > 0.01f) {
        float n3 = valueNoise(x / (4.0f + 10 * depth), dist / (1.2f + 3 * depth), seed + 7);
        float glint = std::pow(0.5f + 0.5f * std::sin(3 * phase + n3 * 14 * PI), 14.0f);
        Color moonLight = Color::hex(0xfff1c8);
        p = add(p, moonLight, path * (0.10f + 0.75f * glint) * (1 - 0.4f * depth));
    }
    // A faint bright seam where the water meets the far shore.
    p = add(p, lighter(tint, 0.7f), 0.18f * std::exp(-dist / 2.5f));
    p.a = 1;
    return p;
}

} // namespace

void water(Canvas& c, const Canvas& above, float horizon, float glitterX, const Color& tint,
           float time, std::uint32_t seed) {
    int y0 = std::max(0, static_cast<int>(std::floor(horizon)));
    for (int y = y0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color p = waterPixel(above, horizon, glitterX, tint, time, seed, x, y,
                                 static_cast<float>(c.height()));
            // The row holding the horizon gets fractional alpha. Rows above it are not visited.
            p.a = std::clamp(y + 1 - horizon, 0.0f, 1.0f);
            c.blend(x, y, p);
        }
}

// Renders rows y0 to y1 of the same water into a strip canvas. Depth uses above's full height, so
// strip pixels match water() for those rows.
Canvas waterBand(const Canvas& above, float horizon, float glitterX, const Color& tint, float time,
                 std::uint32_t seed, int y0, int y1) {
    Canvas band(above.width(), y1 - y0);
    for (int y = std::max(y0, static_cast<int>(std::floor(horizon))); y < y1; ++y)
        for (int x = 0; x < above.width(); ++x) {
            Color p = waterPixel(above, horizon, glitterX, tint, time, seed, x, y,
                                 static_cast<float>(above.height()));
            p.a = std::clamp(y + 1 - horizon, 0.0f, 1.0f);
            band.set(x, y - y0, p);
        }
    return band;
}

void finish(Canvas& c, float vignette, std::uint32_t seed, float grain, int originY,
            int pictureHeight) {
    // originY and pictureHeight let a strip get the vignette of the full picture it belongs to.
    float full = static_cast<float>(pictureHeight > 0 ? pictureHeight : c.height());
    float cx = c.width() / 2.0f, cy = full / 2.0f;
    Random rnd(seed);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float dx = (x - cx) / cx, dy = (y + originY - cy) / cy;
            // Each axis is normalised to ±1. The factor is 1 at the centre, 1 - 0.354·vignette at
            // an edge midpoint and 1 - vignette at a corner.
            float k = 1 - vignette * std::pow((dx * dx + dy * dy) / 2, 1.5f);
            // The same uniform offset, within ±grain/2, goes to all three channels. The random
            // draws happen only when grain > 0, in row order, from a generator local to this call.
            float g = grain > 0 ? (rnd.unit() - 0.5f) * grain : 0;
            Color p = c.get(x, y);
            p = {std::clamp(p.r * k + g, 0.0f, 1.0f), std::clamp(p.g * k + g, 0.0f, 1.0f),
                 std::clamp(p.b * k + g, 0.0f, 1.0f), p.a};
            c.set(x, y, p);
        }
}

} // namespace art::scenery
