// Rendering text: glyph compositing, text images and plain glyph copies.

#include "framework/resources/BitmapFont.h"

#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/Utf8.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Byte positions of red and blue in a 32-bit pixel; green is byte 1 and alpha
// byte 3 in both orders.
struct ByteOrder {
    int red, blue;
};

// paintRect reads alpha at byte 3 and steps 4 bytes per pixel, so it accepts only these two
// formats and throws for any other.
bool hasAlphaLast(platform::PixelFormat format) {
    return format == platform::PixelFormat::Rgba8888 || format == platform::PixelFormat::Bgra8888;
}

// Any format other than Rgba8888 gets the Bgra8888 order; callers pass only formats that
// hasAlphaLast accepted.
ByteOrder byteOrder(platform::PixelFormat format) {
    return format == platform::PixelFormat::Rgba8888 ? ByteOrder{0, 2} : ByteOrder{2, 0};
}

// The part of a (w x h) source placed at (x, y) that lands on the destination,
// after clipping the source part to its own pixmap. Empty when w or h <= 0.
struct Span2D {
    std::int32_t sx, sy, dx, dy, w, h;
};

// Each comma-joined if body is one expression, so all three updates run under its if. Example: sx
// 4, sw 8 and x -3, with a 20-wide source and a 10-wide destination. The source step keeps sw at
// 8. The destination step makes sx 7, sw 5 and x 0, giving a 5-pixel span.
Span2D clip(const platform::Pixmap& dst, const platform::Pixmap& src, std::int32_t sx,
            std::int32_t sy, std::int32_t sw, std::int32_t sh, std::int32_t x, std::int32_t y) {
    // Clip to the source first, moving the destination along.
    if (sx < 0) x -= sx, sw += sx, sx = 0;
    if (sy < 0) y -= sy, sh += sy, sy = 0;
    sw = std::min(sw, src.width() - sx);
    sh = std::min(sh, src.height() - sy);
    // Then to every edge of the destination.
    if (x < 0) sx -= x, sw += x, x = 0;
    if (y < 0) sy -= y, sh += y, y = 0;
    sw = std::min(sw, dst.width() - x);
    sh = std::min(sh, dst.height() - y);
    // A span that misses either pixmap comes out with a negative size, which is raised to 0 so the
    // callers' row and column loops do nothing.
    return {sx, sy, x, y, std::max(sw, 0), std::max(sh, 0)};
}

} // namespace

void BitmapFont::paintRect(platform::Pixmap& dst, const platform::Pixmap& src, std::int32_t sx,
                           std::int32_t sy, std::int32_t sw, std::int32_t sh, std::int32_t x,
                           std::int32_t y) {
    if (!hasAlphaLast(dst.format()))
        throw std::runtime_error("Unsupported destination pixel format");
    if (!hasAlphaLast(src.format())) throw std::runtime_error("Unsupported source pixel format");
    const Span2D area = clip(dst, src, sx, sy, sw, sh, x, y);
    const ByteOrder in = byteOrder(src.format());
    const ByteOrder out = byteOrder(dst.format());
    for (std::int32_t row = 0; row < area.h; ++row) {
        const std::uint8_t* s = src.pixelAt(area.sx, area.sy + row);
        std::uint8_t* d = dst.pixelAt(area.dx, area.dy + row);
        for (std::int32_t col = 0; col < area.w; ++col, s += 4, d += 4) {
            const std::uint32_t a = s[3];
            if (a == 0) continue;
            const std::uint32_t r = s[in.red], g = s[1], b = s[in.blue];
            const std::uint32_t under = d[3];
            // An empty destination pixel takes the source pixel as it is; the blend below would
            // mix in its hidden colour bytes and scale the source by a/256.
            if (under == 0) {
                d[out.red] = static_cast<std::uint8_t>(r);
                d[1] = static_cast<std::uint8_t>(g);
                d[out.blue] = static_cast<std::uint8_t>(b);
                d[3] = static_cast<std::uint8_t>(a);
                continue;
            }
            // The shifts divide by 256. Each colour result is at most 65025 >> 8 plus 1, which is
            // 255, so it fits a byte. Alpha reaches 256 when a is 255, so it is clamped. Example:
            // a 128, under 255, red 200 over 100 gives alpha 128 + 126 + 1 = 255 and red (25600 +
            // 12700) >> 8 + 1 = 150.
            const std::uint32_t rest = 255 - a;
            const std::uint32_t alpha = a + ((under * rest) >> 8) + 1;
            d[3] = static_cast<std::uint8_t>(std::min<std::uint32_t>(alpha, 255));
            d[out.red] = static_cast<std::uint8_t>(((r * a + d[out.red] * rest) >> 8) + 1);
            d[1] = static_cast<std::uint8_t>(((g * a + d[1] * rest) >> 8) + 1);
            d[out.blue] = static_cast<std::uint8_t>(((b * a + d[out.blue] * rest) >> 8) + 1);
        }
    }
}

void BitmapFont::pm_paint(platform::Pixmap& dst, const platform::Pixmap& src, std::int32_t x,
                          std::int32_t y) const {
    paintRect(dst, src, 0, 0, src.width(), src.height(), x, y);
}

// Renders the text onto a canvas sized by TextBounds. Each advance is truncated to an int, so
// fractions are lost per glyph: x 10, width 7 and _dx 1.5 give 18, then 26. A code with no glyph,
// other than newline and space, draws and moves nothing.
platform::Image* BitmapFont::TextToImage(std::string_view text, std::int32_t flags) {
    if (text.empty()) return nullptr;
    std::int32_t w, h;
    TextBounds(text, w, h);
    if (w <= 0 || h <= 0) return nullptr;
    platform::Pixmap canvas(w, h, platform::PixelFormat::Rgba8888);
    std::int32_t x = 0, y = 0;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code)) {
        if (code == U'\n') {
            x = 0;
            y = static_cast<std::int32_t>(static_cast<float>(y) + _dy);
            continue;
        }
        const IntRect* rect = RectOfChar(static_cast<std::int32_t>(code));
        if (rect) {
            // Measured text skips zero-width glyphs, so drawing does too.
            if (rect->_w <= 0) continue;
            paintRect(canvas, _img->sheet(), rect->_x, rect->_y, rect->_w, rect->_h, x, y);
            x = static_cast<std::int32_t>(static_cast<float>(x) + static_cast<float>(rect->_w) +
                                          _dx);
        } else if (code == U' ') {
            x = static_cast<std::int32_t>(static_cast<float>(x) + _space_w);
        }
    }
    // The pool takes the canvas as the image's only frame; the image can be given back with
    // PoolOfTImage::push.
    return PoolOfTImage::instance().pop(std::move(canvas), flags);
}

// Copies one glyph rectangle without blending. When the formats match, rows are copied with memcpy
// at 4 bytes per pixel; otherwise they go pixel by pixel through readPixel and writePixel. A code
// with no glyph returns 0 and leaves x alone. Otherwise x moves by the full glyph width plus _dx,
// even when clipping cut the copy.
std::int32_t BitmapFont::drawChar(platform::Pixmap& pixmap, std::int32_t code, std::int32_t& x,
                                  std::int32_t y) const {
    const IntRect* rect = RectOfChar(code);
    if (!rect) return 0;
    const platform::Pixmap& sheet = _img->sheet();
    const Span2D area = clip(pixmap, sheet, rect->_x, rect->_y, rect->_w, rect->_h, x, y);
    for (std::int32_t row = 0; row < area.h; ++row) {
        if (pixmap.format() == sheet.format()) {
            std::memcpy(pixmap.pixelAt(area.dx, area.dy + row),
                        sheet.pixelAt(area.sx, area.sy + row),
                        static_cast<std::size_t>(area.w) * 4);
            continue;
        }
        for (std::int32_t col = 0; col < area.w; ++col)
            pixmap.writePixel(area.dx + col, area.dy + row,
                              sheet.readPixel(area.sx + col, area.sy + row));
    }
    x = static_cast<std::int32_t>(static_cast<float>(x) + static_cast<float>(rect->_w) + _dx);
    return 1;
}

// Returns how many code points had a glyph; codes without one, space included, neither draw nor
// move x here.
std::int32_t BitmapFont::drawWord(platform::Pixmap& pixmap, std::string_view word, std::int32_t& x,
                                  std::int32_t y) const {
    std::int32_t drawn = 0;
    Utf8Reader reader(word);
    char32_t code;
    while (reader.next(code))
        drawn += drawChar(pixmap, static_cast<std::int32_t>(code), x, y);
    return drawn;
}
