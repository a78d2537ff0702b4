// Sparkle particles and the ring effect. The game tints them and draws them
// with additive light, so they are white light on transparent pixels: the
// shape is carried by alpha alone.
#include "Generators.h"
#include "UiStyle.h"

#include <algorithm>
#include <cmath>

namespace art::ui {

namespace {

const Color WHITE{1, 1, 1, 1};

// Alpha as a function of the distance from the centre of a w × h picture.
template <typename Profile> Canvas radial(int w, int h, Profile alphaAt) {
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = std::clamp(alphaAt(x + 0.5f - cx, y + 0.5f - cy), 0.0f, 1.0f);
            if (a > 0) c.blend(x, y, WHITE.withAlpha(a));
        }
    return c;
}

// A solid round core of radius `core` and a glow that fades to nothing over
// `glow` more pixels.
Canvas roundSparkle(int size, float core, float glow) {
    return radial(size, size, [=](float dx, float dy) {
        float d = std::hypot(dx, dy);
        if (d <= core) return 1.0f;
        float t = 1 - (d - core) / glow;
        return t <= 0 ? 0.0f : 0.85f * t * t;
    });
}

// A twinkle: thin rays that fade along their length around a soft heart.
Canvas rays(int size, int count, float length, float width, float heart) {
    return radial(size, size, [=](float dx, float dy) {
        float d = std::hypot(dx, dy);
        float a = std::exp(-(d * d) / (2 * heart * heart));
        for (int i = 0; i < count; ++i) {
            float ang = 3.14159265f * i / count;
            float along = std::abs(dx * std::sin(ang) - dy * std::cos(ang));
            float across = std::abs(dx * std::cos(ang) + dy * std::sin(ang));
            float fadeAlong = std::max(0.0f, 1 - along / length);
            float ray = std::exp(-(across * across) / (2 * width * width)) * fadeAlong * fadeAlong;
            a = std::max(a, ray);
        }
        return a;
    });
}

Canvas ringSparkle(int size, float radius, float thickness, float glow) {
    return radial(size, size, [=](float dx, float dy) {
        float d = std::abs(std::hypot(dx, dy) - radius);
        if (d <= thickness / 2) return 1.0f;
        float t = 1 - (d - thickness / 2) / glow;
        return t <= 0 ? 0.0f : 0.7f * t * t;
    });
}

// A flame mote: a teardrop pointing up with a soft halo.
Canvas flameMote(int w, int h, float r) {
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h * 0.62f;
    Sdf drop = smoothUnite(circle(cx, cy, r), segment(cx, cy, cx, cy - r * 2.1f, 0.6f), r);
    c.glow(drop, WHITE.withAlpha(0.5f), r * 0.9f);
    c.fill(drop, radialGradient(cx, cy, r * 2.2f, WHITE, WHITE.withAlpha(0.55f)));
    return c;
}

Canvas softDotSparkle(int size) {
    return radial(size, size, [=](float dx, float dy) {
        float d = std::hypot(dx, dy) / (size / 2.0f);
        return std::exp(-d * d * 4.0f) - std::exp(-4.0f);
    });
}

} // namespace

std::vector<Picture> drawSparkles() {
    std::vector<Picture> out;
    out.push_back(single("sparkle-round-2-glow-3-16px", roundSparkle(16, 2, 3)));
    out.push_back(single("sparkle-round-4-glow-16", roundSparkle(16, 4, 4)));
    out.push_back(single("sparkle-round-1px-glow-1px", roundSparkle(4, 1, 1)));
    out.push_back(single("sparkle-star-4-24px", rays(24, 2, 11.5f, 0.9f, 2.2f)));
    out.push_back(single("sparkle-star-6-32px", rays(32, 3, 15.5f, 1.1f, 3.0f)));
    out.push_back(single("sparkle-dot-soft-8px", softDotSparkle(8)));
    out.push_back(single("sparkle-ring-24px", ringSparkle(24, 8, 1.6f, 3)));
    out.push_back(single("sparkle-flame-a-12px", flameMote(12, 12, 2.6f)));
    out.push_back(single("sparkle-flame-b-8px", flameMote(8, 8, 1.7f)));
    // The wide ring of the fairy and star bars.
    out.push_back(single("circle-144-04", ringSparkle(144, 62, 4, 9)));
    return out;
}

} // namespace art::ui
