#pragma once

#include <cstddef>
#include <vector>

namespace fontgen {

// A grey coverage image with values 0..1; reads outside the image give 0.
struct AlphaMap {
    int width = 0;
    int height = 0;
    std::vector<float> value;

    AlphaMap() = default;
    AlphaMap(int w, int h) : width(w), height(h), value(static_cast<size_t>(w) * h, 0.0f) {}

    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return value[static_cast<size_t>(y) * width + x];
    }
    float& ref(int x, int y) { return value[static_cast<size_t>(y) * width + x]; }
};

// The shape grown by `radius` pixels, with a one-pixel soft rim.
AlphaMap grown(const AlphaMap& map, float radius);

// Gaussian blur; the kernel is cut at three sigma.
AlphaMap blurred(const AlphaMap& map, float sigma);

// The map moved by whole pixels.
AlphaMap shifted(const AlphaMap& map, int dx, int dy);

} // namespace fontgen
