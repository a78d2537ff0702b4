/*
 * Draws small ARGB pictures pixel by pixel from a distance to the shape's edge. That distance is
 * turned into alpha, so each edge fades out over about one pixel. roundedBox and pointer measure
 * against a rounded box through roundedDistance, while disc measures from its own centre. Every
 * finished pixmap goes through keep, which wraps it in a filtered image with its handle in the
 * middle and holds it for the rest of the run.
 */
#include "startup/DemoImages.h"

#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace demo_images {

namespace {

// The images live in a heap vector that is reached through a function-local static and is never
// freed, so each returned raw pointer stays usable until the process ends.
platform::Image* keep(platform::Pixmap pixels) {
    static auto* images = new std::vector<std::unique_ptr<platform::Image>>();
    images->push_back(platform::Image::create(
        std::move(pixels), 0, 0, 0, platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE));
    return images->back().get();
}

// Scales only the alpha byte, clamping coverage to [0, 1] and rounding; RGB is untouched. With
// alpha 128 and coverage 0.3, lround(38.4) gives alpha 38.
std::uint32_t withAlpha(std::uint32_t argb, float coverage) {
    const auto a =
        static_cast<std::uint32_t>(std::lround((argb >> 24) * std::clamp(coverage, 0.0f, 1.0f)));
    return (a << 24) | (argb & 0xFFFFFF);
}

// Distance of (x, y) (pixel centre) outside a rounded box; negative inside.
float roundedDistance(int x, int y, int width, int height, int radius) {
    const float px = x + 0.5f, py = y + 0.5f;
    // Clamps the pixel centre into the box shrunk by radius; the distance to that clamped point,
    // minus radius, is exact within radius of the edge and stays at -radius deeper in. For a 200
    // box with radius 20, pixel (0,0) gives hypot(19.5, 19.5) - 20 ≈ 7.6, which is outside.
    const float cx = std::clamp(px, static_cast<float>(radius), static_cast<float>(width - radius));
    const float cy =
        std::clamp(py, static_cast<float>(radius), static_cast<float>(height - radius));
    return std::hypot(px - cx, py - cy) - radius;
}

} // namespace

platform::Image* roundedBox(int width, int height, int radius, std::uint32_t fill,
                            std::uint32_t border, int border_width) {
    platform::Pixmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = roundedDistance(x, y, width, height, radius);
            // A pixel whose distance is above -border_width takes the border colour; with a width
            // of 4, d = -3.5 is border and d = -4.5 is fill.
            const std::uint32_t colour = d > -border_width ? border : fill;
            // 0.5 - d gives full alpha at d = -0.5, half at d = 0 and none from d = 0.5 outward.
            pixels.writePixel(x, y, withAlpha(colour, 0.5f - d));
        }
    }
    return keep(std::move(pixels));
}

platform::Image* disc(int diameter, std::uint32_t argb) {
    platform::Pixmap pixels(diameter, diameter);
    const float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x)
            pixels.writePixel(x, y, withAlpha(argb, r - std::hypot(x + 0.5f - r, y + 0.5f - r)));
    return keep(std::move(pixels));
}

platform::Image* pointer(int width, int height) {
    platform::Pixmap pixels(width, height);
    // Uses a sixth of the shorter side, so a 60×40 pointer gets a radius of 6.
    const int radius = std::min(width, height) / 6;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = roundedDistance(x, y, width, height, radius);
            // The arrow: a triangle in the right half, tip at the right edge.
            const float u = (x + 0.5f) / width, v = std::abs((y + 0.5f) / height - 0.5f);
            // u runs across the width and v is the distance from the middle row (0 to 0.5). The
            // triangle is nearly full height at u = 0.45 and narrows to nothing at u = 0.95.
            const bool arrow = u > 0.45f && v < (0.95f - u) * 0.9f;
            // The arrow wins over the 2-pixel rim, which wins over the fill. The box's edge alpha
            // still applies to all three.
            const std::uint32_t colour = arrow ? 0xFF505050 : d > -2 ? 0xFF9A9A9A : 0xFFFFFFFF;
            pixels.writePixel(x, y, withAlpha(colour, 0.5f - d));
        }
    }
    return keep(std::move(pixels));
}

} // namespace demo_images
