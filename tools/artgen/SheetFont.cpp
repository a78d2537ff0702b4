/*
 * Loads a bitmap font from a png sheet and a whitespace-separated descriptor, then measures and
 * paints ASCII text onto a Canvas. load fills the glyph map with each glyph's cell origin and
 * advance width; width and draw walk the same map, so both skip unknown characters and advance
 * spaces by _space. draw maps each covered pixel back into glyph coordinates and takes a bilinear
 * colour from sample, optionally recoloured by a paint.
 */
#include "SheetFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace art::ui {

SheetFont SheetFont::load(const std::string& root, const std::string& key) {
    const std::string base = root + "/assets/fonts/" + key;
    SheetFont font;
    font._sheet = platform::loadPixmap(base + ".png");
    if (font._sheet.empty()) throw std::runtime_error("font sheet missing: " + base + ".png");
    std::ifstream in(base + ".txt");
    // A missing descriptor file yields no tokens and so fails the size check below.
    std::vector<std::string> tokens{std::istream_iterator<std::string>(in),
                                    std::istream_iterator<std::string>()};
    if (tokens.size() < 6 || tokens[0] != "holmvdbfg1")
        throw std::runtime_error("font descriptor malformed: " + base + ".txt");
    const int columns = std::stoi(tokens[1]);
    font._cellW = std::stoi(tokens[2]);
    font._cellH = std::stoi(tokens[3]);
    font._space = std::stof(tokens[4]);
    font._spacing = std::stof(tokens[5]);
    // After six header tokens come (code, width) pairs; pair k lies in grid cell k, row-major, so
    // with 16 columns k = 17 is column 1, row 1. A trailing unpaired token is ignored, and a
    // repeated code keeps its later cell.
    for (std::size_t t = 6, k = 0; t + 1 < tokens.size(); t += 2, ++k) {
        int code = std::stoi(tokens[t]);
        int w = std::stoi(tokens[t + 1]);
        int col = static_cast<int>(k) % columns, row = static_cast<int>(k) / columns;
        font._glyphs[code] = Glyph{col * font._cellW, row * font._cellH, w};
    }
    return font;
}

float SheetFont::width(const std::string& text) const {
    float x = 0;
    for (unsigned char ch : text) {
        if (ch == ' ') {
            x += _space;
            continue;
        }
        auto it = _glyphs.find(ch);
        if (it != _glyphs.end()) x += it->second.w + _spacing;
    }
    // Removes the spacing added after the last glyph; empty text gives 0 rather than a negative
    // width.
    return std::max(0.0f, x - _spacing);
}

Color SheetFont::sample(const Glyph& g, float u, float v) const {
    // Bilinear with premultiplied colour, clamped to the glyph's cell.
    u = std::clamp(u, 0.0f, static_cast<float>(g.w - 1));
    v = std::clamp(v, 0.0f, static_cast<float>(_cellH - 1));
    int u0 = static_cast<int>(u), v0 = static_cast<int>(v);
    int u1 = std::min(u0 + 1, g.w - 1), v1 = std::min(v0 + 1, _cellH - 1);
    float fu = u - u0, fv = v - v0;
    float r = 0, gr = 0, b = 0, a = 0;
    auto add = [&](int su, int sv, float w) {
        std::uint32_t p = _sheet.readPixel(g.x + su, g.y + sv);
        // Colour is weighted by each texel's alpha so transparent texels add no colour; dividing
        // by a below undoes that.
        float pa = ((p >> 24) & 255) / 255.0f * w;
        a += pa;
        r += ((p >> 16) & 255) / 255.0f * pa;
        gr += ((p >> 8) & 255) / 255.0f * pa;
        b += (p & 255) / 255.0f * pa;
    };
    add(u0, v0, (1 - fu) * (1 - fv));
    add(u1, v0, fu * (1 - fv));
    add(u0, v1, (1 - fu) * fv);
    add(u1, v1, fu * fv);
    // A fully transparent neighbourhood returns clear instead of dividing by zero.
    if (a <= 0) return {0, 0, 0, 0};
    return {r / a, gr / a, b / a, a};
}

void SheetFont::draw(Canvas& canvas, const std::string& text, float x, float y, float scale,
                     const std::optional<Paint>& paint) const {
    float pen = x;
    for (unsigned char ch : text) {
        if (ch == ' ') {
            pen += _space * scale;
            continue;
        }
        auto it = _glyphs.find(ch);
        if (it == _glyphs.end()) continue;
        const Glyph& g = it->second;
        int x0 = static_cast<int>(std::floor(pen)), y0 = static_cast<int>(std::floor(y));
        int x1 = static_cast<int>(std::ceil(pen + g.w * scale));
        int y1 = static_cast<int>(std::ceil(y + _cellH * scale));
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px) {
                // Maps the pixel centre to texel coordinates: at scale 2 the first pixel at pen
                // gives u = -0.25.
                float u = (px + 0.5f - pen) / scale - 0.5f;
                float v = (py + 0.5f - y) / scale - 0.5f;
                // Columns outside the glyph's width are skipped rather than repeating its clamped
                // edge texel.
                if (u < -0.5f || u > g.w - 0.5f) continue;
                Color c = sample(g, u, v);
                if (c.a <= 0) continue;
                if (paint) {
                    float a = c.a;
                    c = (*paint)(px + 0.5f, py + 0.5f);
                    c.a *= a;
                }
                canvas.blend(px, py, c);
            }
        pen += (g.w + _spacing) * scale;
    }
}

void SheetFont::drawCentred(Canvas& canvas, const std::string& text, float cx, float cy,
                            float scale, const std::optional<Paint>& paint) const {
    // Vertical centring uses the full cell height, not the ink's extent.
    draw(canvas, text, cx - width(text) * scale / 2, cy - _cellH * scale / 2, scale, paint);
}

} // namespace art::ui
