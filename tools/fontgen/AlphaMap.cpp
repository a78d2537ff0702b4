/*
 * Builds the coverage maps that font effects are drawn from. Each function returns a new map of
 * the same size. They read the source through at(), so anything past the border counts as 0 and
 * content near the edges is cut or fades.
 */
#include "AlphaMap.h"

#include <algorithm>
#include <cmath>

namespace fontgen {

// A radius of zero or less returns the map unchanged; a negative radius never shrinks it.
AlphaMap grown(const AlphaMap& map, float radius) {
    if (radius <= 0) return map;
    // Radius 1.3 gives reach 2, a 5×5 window. Offset (1,1) weighs 1.8 − 1.414 ≈ 0.39, and offset
    // (2,0) weighs 0 and is skipped.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    // Weight of each offset: full inside the radius, fading over the last pixel.
    std::vector<float> weight;
    for (int oy = -reach; oy <= reach; ++oy)
        for (int ox = -reach; ox <= reach; ++ox) {
            float d = std::sqrt(static_cast<float>(ox * ox + oy * oy));
            weight.push_back(std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
    AlphaMap out(map.width, map.height);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            float best = 0;
            size_t k = 0;
            for (int oy = -reach; oy <= reach; ++oy)
                for (int ox = -reach; ox <= reach; ++ox, ++k) {
                    // k follows the same loop order as the weight table. Taking the maximum
                    // instead of a sum keeps values within 0..1.
                    if (weight[k] > 0) best = std::max(best, map.at(x + ox, y + oy) * weight[k]);
                }
            out.ref(x, y) = best;
        }
    return out;
}

AlphaMap blurred(const AlphaMap& map, float sigma) {
    if (sigma <= 0) return map;
    // Sigma 0.8 gives reach 3, seven taps. Normalising keeps flat areas at their value; near the
    // border the missing taps read 0, so values drop there.
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel;
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel.push_back(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += kernel.back();
    }
    for (float& k : kernel)
        k /= sum;
    // The blur runs as two passes, rows and then columns of the row result, which is equal to a
    // full 2-D Gaussian.
    AlphaMap across(map.width, map.height);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += map.at(x + i, y) * kernel[i + reach];
            across.ref(x, y) = v;
        }
    AlphaMap out(map.width, map.height);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += across.at(x, y + i) * kernel[i + reach];
            out.ref(x, y) = v;
        }
    return out;
}

// out(x, y) reads map(x − dx, y − dy), so content moves by (+dx, +dy). Uncovered pixels become 0,
// and pixels pushed past the edge are lost.
AlphaMap shifted(const AlphaMap& map, int dx, int dy) {
    AlphaMap out(map.width, map.height);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            out.ref(x, y) = map.at(x - dx, y - dy);
    return out;
}

} // namespace fontgen
