/*
 * Builds the preview picture. For each sheet it lays text out with the pen arithmetic the game
 * uses, which textWidth and renderText share. It composites the resulting images over a float RGB
 * Backdrop that grows downward as rows are needed. At the end that backdrop is turned into opaque
 * 8-bit RGBA and written as a PNG, while drawWrapped breaks lines and moves one row cursor y
 * through every section.
 */
#include "Preview.h"

#include "PngFile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace fontgen {
namespace {

constexpr int PREVIEW_WIDTH = 1500;
constexpr int MARGIN = 16;

// Decodes by lead byte: the lead keeps the bits under 0x3F >> extra, then each continuation byte
// adds six bits. Example: D0 81 gives 0x10, then (0x10 << 6) | 0x01 = 0x401 (Ё). Continuation
// bytes past the end of the text are dropped.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

// A glyph-by-glyph text image built like the game builds one: glyph rectangles are
// pasted left to right with the game's own alpha rule, the pen truncated after every step.
struct TextImage {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes, left zero (transparent) where no glyph was pasted.
    std::vector<uint8_t> rgba;
};

// Each glyph adds its width plus spacing, a space adds the space advance, and other codes missing
// from the sheet add nothing; the last spacing is then taken off. Widths 8 and 6 with spacing 1
// give 9, then 16, so the result is 15.
int textWidth(const FontSheet& font, const std::u32string& text) {
    int pen = 0;
    for (char32_t c : text) {
        int k = font.indexOf(c);
        if (k >= 0)
            pen = pen + font.widths[k] + font.look.spacing;
        else if (c == U' ')
            pen += font.look.space;
    }
    return std::max(0, pen - font.look.spacing);
}

void pasteGlyph(TextImage& image, const FontSheet& font, int k, int x) {
    // The sheet is SHEET_COLUMNS cells wide, so glyph 17 sits in column 2 of row 1.
    const int cellX = (k % SHEET_COLUMNS) * font.look.cellWidth;
    const int cellY = (k / SHEET_COLUMNS) * font.look.cellHeight;
    // Only the glyph's own width of its cell is copied, clipped to the image.
    for (int y = 0; y < font.look.cellHeight && y < image.height; ++y)
        for (int dx = 0; dx < font.widths[k] && x + dx < image.width; ++dx) {
            if (x + dx < 0) continue;
            const uint8_t* s =
                &font.rgba[(static_cast<size_t>(cellY + y) * font.width + cellX + dx) * 4];
            uint8_t* d = &image.rgba[(static_cast<size_t>(y) * image.width + x + dx) * 4];
            const int a = s[3];
            if (a == 0) continue;
            // An empty destination pixel takes the source as it is.
            if (d[3] == 0) {
                std::copy(s, s + 4, d);
                continue;
            }
            // Integer blend with >> 8 and + 1: a fully opaque white source over any pixel gives
            // (255 × 255 >> 8) + 1 = 255.
            const int rest = 255 - a;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(std::min(255, ((s[c] * a + d[c] * rest) >> 8) + 1));
            d[3] = static_cast<uint8_t>(std::min(255, a + ((d[3] * rest) >> 8) + 1));
        }
}

// Glyphs are pasted at the same pen positions that textWidth sums, so the last glyph's right edge
// is the image width.
TextImage renderText(const FontSheet& font, const std::u32string& text) {
    TextImage image{textWidth(font, text), font.look.cellHeight, {}};
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    int pen = 0;
    for (char32_t c : text) {
        int k = font.indexOf(c);
        if (k >= 0) {
            pasteGlyph(image, font, k, pen);
            pen = pen + font.widths[k] + font.look.spacing;
        } else if (c == U' ') {
            pen += font.look.space;
        }
    }
    return image;
}

struct Backdrop {
    int width = PREVIEW_WIDTH;
    int height = 0;
    std::vector<float> rgb;

    // Adds rows on demand; every drawing method calls it first, so writes below the current bottom
    // stay inside rgb. The colour follows a triangle wave over 600 rows: rows 150 and 450 give t
    // 0.5, and row 300 gives the peak 1.
    void grow(int rows) {
        for (int y = height; y < rows; ++y) {
            // Night sky blue fading into a deep forest green, row by row.
            float t = static_cast<float>(y % 600) / 600.0f;
            t = t < 0.5f ? t * 2 : (1 - t) * 2;
            for (int x = 0; x < width; ++x) {
                rgb.push_back(0.043f + 0.03f * t);
                rgb.push_back(0.086f + 0.055f * t);
                rgb.push_back(0.125f - 0.035f * t);
            }
        }
        height = std::max(height, rows);
    }

    // Columns are clipped to the backdrop on both sides; rows are grown instead.
    void fill(int x0, int y0, int w, int h, Rgb color) {
        grow(y0 + h);
        for (int y = y0; y < y0 + h; ++y)
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                float* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                p[0] = color.r, p[1] = color.g, p[2] = color.b;
            }
    }

    // Draws a text image as the game draws a sprite: colour multiplied by the tint,
    // blended by its alpha times the sprite alpha.
    void draw(const TextImage& image, int x0, int y0, Rgb tint, float alpha) {
        grow(y0 + image.height);
        // Only columns past the right edge are clipped; the rows were grown just above.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width && x0 + x < width; ++x) {
                const uint8_t* s = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                float a = s[3] / 255.0f * alpha;
                float* d = &rgb[(static_cast<size_t>(y0 + y) * width + x0 + x) * 3];
                d[0] = s[0] / 255.0f * tint.r * a + d[0] * (1 - a);
                d[1] = s[1] / 255.0f * tint.g * a + d[1] * (1 - a);
                d[2] = s[2] / 255.0f * tint.b * a + d[2] * (1 - a);
            }
    }
};

// Lays out words over as many lines as the preview width needs; returns the next free row.
// A `panel` colour first paints the lines' rows, to show the edges and shadows that
// vanish on the dark backdrop.
int drawWrapped(Backdrop& backdrop, const FontSheet& font, const std::u32string& text, int y,
                Rgb tint = {1, 1, 1}, const Rgb* panel = nullptr) {
    // Splits on every space, so two spaces in a row give an empty word.
    std::vector<std::u32string> words;
    std::u32string word;
    for (char32_t c : text) {
        if (c == U' ') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    words.push_back(word);

    std::u32string line;
    auto flush = [&]() {
        // The panel is painted before the text so that the text's edges and shadows land on it.
        if (panel) backdrop.fill(0, y, PREVIEW_WIDTH, font.look.cellHeight, *panel);
        backdrop.draw(renderText(font, line), MARGIN, y, tint, 1.0f);
        y += font.look.cellHeight;
        line.clear();
    };
    for (const std::u32string& w : words) {
        std::u32string candidate = line.empty() ? w : line + U' ' + w;
        // Greedy breaking within 1468 pixels (1500 less both margins). A word wider than that
        // still gets a line of its own, since an empty line never breaks.
        if (!line.empty() && textWidth(font, candidate) > PREVIEW_WIDTH - 2 * MARGIN) {
            flush();
            candidate = w;
        }
        line = candidate;
    }
    // Empty text leaves line empty, so nothing is drawn and y comes back unchanged.
    if (!line.empty()) flush();
    return y;
}

const FontSheet* findSheet(const std::vector<FontSheet>& sheets, const std::string& key) {
    for (const FontSheet& s : sheets)
        if (s.look.key == key) return &s;
    return nullptr;
}

} // namespace

void writePreview(const std::vector<FontSheet>& sheets, const std::string& path) {
    const std::u32string sample =
        decodeUtf8("Welcome, Ёлка! Level №12 — «Густий ліс», Їжак, Ґава, Єва, Ўсход… "
                   "Quick fox (0123456789) ½ € ₴ ‰ © “ok?” ¿#&@");
    // Labels use this sheet when it exists; without it the sections have no labels.
    const FontSheet* labelFont = findSheet(sheets, "solid-shadow-16");
    Backdrop backdrop;
    int y = MARGIN;
    for (const FontSheet& font : sheets) {
        if (labelFont) {
            // std::to_string prints six decimals, so the first five characters of a two-digit size
            // keep two of them: 15.5 becomes 15.50.
            std::string label = font.look.key + "   cell " + std::to_string(font.look.cellWidth) +
                                "×" + std::to_string(font.look.cellHeight) + "   space " +
                                std::to_string(font.look.space) + "   spacing " +
                                std::to_string(font.look.spacing) + "   face " +
                                std::to_string(font.pixelSize).substr(0, 5) + " px";
            y = drawWrapped(backdrop, *labelFont, decodeUtf8(label), y, {0.62f, 0.78f, 0.66f});
        }
        y = drawWrapped(backdrop, font, sample, y);
        const Rgb moss{0.42f, 0.47f, 0.33f};
        y = drawWrapped(backdrop, font, sample, y, {1, 1, 1}, &moss);
        // The whole glyph set, one sheet row per word so that it wraps.
        std::u32string all;
        for (size_t k = 0; k < font.codes.size(); ++k) {
            // A space every 15 codes makes each sheet row one word, so wrapping never splits a
            // row.
            if (k > 0 && k % SHEET_COLUMNS == 0) all.push_back(U' ');
            all.push_back(font.codes[k]);
        }
        y = drawWrapped(backdrop, font, all, y);

        // Only a pure white top fill selects this block.
        if (font.look.fillTop.r == 1 && font.look.fillTop.g == 1 && font.look.fillTop.b == 1) {
            // The clue fonts are tinted: white, the stroke-number colours, a few layer
            // colours, a crossed-out number; then the same on a pale cell colour.
            const std::u32string digits = U"1 3 5 10 14";
            const Rgb tints[] = {{1, 1, 1},
                                 {0.93f, 0.93f, 0.2f},
                                 {0.53f, 0.93f, 0.47f},
                                 {0.87f, 0.87f, 0.87f},
                                 {0.9f, 0.3f, 0.28f},
                                 {0.3f, 0.5f, 0.95f}};
            int x = MARGIN;
            // Pass 0 draws on the dark backdrop and pass 1 on a pale band painted first. rowX
            // starts again at the margin in each pass and moves on by each image's width plus 32.
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1)
                    backdrop.fill(0, y, PREVIEW_WIDTH, font.look.cellHeight, {0.86f, 0.8f, 0.64f});
                int rowX = x;
                for (const Rgb& tint : tints) {
                    TextImage image = renderText(font, digits);
                    backdrop.draw(image, rowX, y, tint, 1.0f);
                    rowX += image.width + 32;
                }
                TextImage crossed = renderText(font, U"7 11");
                // The crossed-out number: grey tint at sprite alpha 0.777.
                backdrop.draw(crossed, rowX, y, {0.7f, 0.7f, 0.7f}, 0.777f);
                y += font.look.cellHeight;
            }
        }
        y += MARGIN;
        // The divider lies halfway through the margin just added.
        backdrop.fill(0, y - MARGIN / 2, PREVIEW_WIDTH, 1, {0.25f, 0.32f, 0.22f});
    }
    // Leaves a bottom margin below the last section.
    backdrop.grow(y + MARGIN);

    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(backdrop.width) * backdrop.height * 4);
    for (size_t i = 0; i < backdrop.rgb.size(); i += 3) {
        // Adding 0.5 rounds the clamped value to the nearest byte; the picture is opaque, so alpha
        // is always 255.
        for (int c = 0; c < 3; ++c)
            rgba.push_back(
                static_cast<uint8_t>(std::clamp(backdrop.rgb[i + c], 0.0f, 1.0f) * 255.0f + 0.5f));
        rgba.push_back(255);
    }
    writePng(path, backdrop.width, backdrop.height, rgba);
}

} // namespace fontgen
