/*
 * Turns a glyph's coverage map into a coloured RGBA image. Each enabled halo of the look (shadow,
 * glow, outline) is made from the ink by growing, blurring and shifting it. The halos are painted
 * back to front onto a premultiplied float canvas, and then the ink goes on top in its per-row
 * fill. effectBound gives the padding a canvas needs for that spread, and effectReach measures the
 * real spread per side by composing a solid block.
 */
#include "GlyphEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fontgen {
namespace {

// Halo coverage fainter than this is dropped, so blurred tails end a pixel or two from
// the letter instead of spreading thin haze over the neighbouring cells.
constexpr float HALO_FLOOR = 6.0f / 255.0f;

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Source-over compositing in premultiplied form. The canvas is indexed with the mask's own width,
// so the mask must have the canvas's size. Coverage under floor is skipped, which cuts the faint
// tails off halos, while the ink (floor 0) keeps every pixel.
void paintOver(std::vector<Premultiplied>& canvas, const AlphaMap& mask, float alpha, float floor,
               const std::function<Rgb(int row)>& colorOfRow) {
    for (int y = 0; y < mask.height; ++y) {
        Rgb c = colorOfRow(y);
        for (int x = 0; x < mask.width; ++x) {
            float a = std::clamp(mask.at(x, y) * alpha, 0.0f, 1.0f);
            if (a <= 0 || a < floor) continue;
            Premultiplied& p = canvas[static_cast<size_t>(y) * mask.width + x];
            p.r = c.r * a + p.r * (1 - a);
            p.g = c.g * a + p.g * (1 - a);
            p.b = c.b * a + p.b * (1 - a);
            p.a = a + p.a * (1 - a);
        }
    }
}

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5, which lround makes 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RgbaImage composeGlyph(const AlphaMap& ink, const FontLook& look,
                       const std::function<Rgb(int row)>& fillOfRow) {
    std::vector<Premultiplied> canvas(static_cast<size_t>(ink.width) * ink.height);
    for (const Halo* halo : {&look.shadow, &look.glow, &look.outline}) {
        if (halo->alpha <= 0) continue;
        AlphaMap mask = shifted(blurred(grown(ink, halo->radius), halo->sigma), halo->dx, halo->dy);
        Rgb color = halo->color;
        paintOver(canvas, mask, halo->alpha, HALO_FLOOR, [color](int) { return color; });
    }
    paintOver(canvas, ink, 1.0f, 0.0f, fillOfRow);

    RgbaImage image{ink.width, ink.height, std::vector<uint8_t>(canvas.size() * 4, 0)};
    for (size_t i = 0; i < canvas.size(); ++i) {
        const Premultiplied& p = canvas[i];
        uint8_t a = toByte(p.a);
        // Fully transparent pixels stay all zero, which also keeps the divisions below from
        // dividing by zero; the others are turned back to straight alpha.
        if (a == 0) continue;
        image.pixels[i * 4 + 0] = toByte(p.r / p.a);
        image.pixels[i * 4 + 1] = toByte(p.g / p.a);
        image.pixels[i * 4 + 2] = toByte(p.b / p.a);
        image.pixels[i * 4 + 3] = a;
    }
    return image;
}

int effectBound(const FontLook& look) {
    float reach = 0;
    for (const Halo* halo : {&look.shadow, &look.glow, &look.outline}) {
        if (halo->alpha <= 0) continue;
        // Example: radius 1, sigma 1 and offset (2, -1) give 1 + 1 + 3 + 2 = 7, so with the margin
        // below the bound is 9.
        float spread = halo->radius + 1 + 3 * halo->sigma +
                       static_cast<float>(std::max(std::abs(halo->dx), std::abs(halo->dy)));
        reach = std::max(reach, spread);
    }
    return static_cast<int>(std::ceil(reach)) + 2;
}

EffectReach effectReach(const FontLook& look) {
    const int block = 12;
    const int pad = effectBound(look);
    AlphaMap probe(block + 2 * pad, block + 2 * pad);
    for (int y = pad; y < pad + block; ++y)
        for (int x = pad; x < pad + block; ++x)
            probe.ref(x, y) = 1.0f;
    RgbaImage image = composeGlyph(probe, look, [](int) { return Rgb{}; });
    int x0 = probe.width, y0 = probe.height, x1 = 0, y1 = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.alphaAt(x, y) > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    // Each side is how far non-transparent pixels lie beyond the 12-pixel block. The block itself
    // is opaque, so a side with no spread reads 0.
    return {pad - x0, x1 - (pad + block), pad - y0, y1 - (pad + block)};
}

} // namespace fontgen
