/*
 * Builds one font's glyph sheet and its text descriptor. It fits one face size so every sizing
 * glyph and its effects fit the cell height. Each glyph is then rendered at that size, or a
 * smaller one if needed, and composed with its effects on a wider working canvas. Its cell width
 * is measured, and it is squeezed sideways until it fits. The result is copied into a grid
 * SHEET_COLUMNS wide. The rasterizer's pixel size is shared state, so each step sets it again
 * before it renders.
 */
#include "FontSheet.h"

#include "GlyphCodes.h"
#include "GlyphEffects.h"
#include "GlyphRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace fontgen {
namespace {

// Largest pixel size (in quarter pixels) at which every glyph, with its effects,
// fits the cell height. Returns the ascent above the baseline the size needs.
float fitPixelSize(GlyphRasterizer& rasterizer, const FontLook& look,
                   const std::vector<char32_t>& codes, const EffectReach& reach, float fixedSize,
                   int* ascentOut) {
    float start = look.maxPixelSize > 0 ? look.maxPixelSize : static_cast<float>(look.cellHeight);
    if (fixedSize > 0) start = fixedSize;
    // Sizes step down by a quarter pixel to 4. A fixed size gets a single try.
    for (float px = start; px >= 4.0f; px -= 0.25f) {
        rasterizer.setPixelSize(px);
        int ascent = 0, descent = 0;
        for (char32_t code : codes) {
            GlyphInk ink = rasterizer.render(code, 1.0f, look.embolden);
            // Glyphs with no ink, such as a space, do not count toward ascent or descent.
            if (ink.rows == 0) continue;
            ascent = std::max(ascent, ink.top);
            descent = std::max(descent, ink.rows - ink.top);
        }
        // Spare height is split evenly above and below. With cell 32, reach top 2 and bottom 3,
        // ascent 20 and descent 5, the spare 2 gives ascent 21; the caller adds reach.top for a
        // baseline of 23.
        if (reach.top + ascent + descent + reach.bottom <= look.cellHeight) {
            *ascentOut =
                ascent + (look.cellHeight - (reach.top + ascent + descent + reach.bottom)) / 2;
            return px;
        }
        if (fixedSize > 0) break;
    }
    throw std::runtime_error("No size fits the cells of " + look.key);
}

// The size a glyph is drawn at: the font's own, or for a glyph whose ink (with
// the effects) would reach past the cell above or below the baseline, the
// largest smaller one at which it stays inside.
float glyphPixelSize(GlyphRasterizer& rasterizer, const FontLook& look, char32_t code,
                     const EffectReach& reach, float fontSize, int baseline) {
    // These limits apply to glyphs outside the sizing codes, which the fitted size does not cover.
    const int roomAbove = baseline - reach.top;
    const int roomBelow = look.cellHeight - baseline - reach.bottom;
    for (float px = fontSize; px >= 4.0f; px -= 0.25f) {
        rasterizer.setPixelSize(px);
        const GlyphInk ink = rasterizer.render(code, 1.0f, look.embolden);
        if (ink.top <= roomAbove && ink.rows - ink.top <= roomBelow) return px;
    }
    throw std::runtime_error("Glyph " + std::to_string(code) + " too tall for " + look.key);
}

// The composed working canvas, and which of its columns become the glyph's cell.
struct PlacedGlyph {
    RgbaImage canvas;
    int left = 0;  // first canvas column of the glyph rectangle
    int width = 0; // rectangle width
};

} // namespace

// Linear search: returns the first match, or −1 if the code is absent.
int FontSheet::indexOf(char32_t code) const {
    auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

FontSheet buildFontSheet(GlyphRasterizer& rasterizer, const FontLook& look, float fixedSize) {
    FontSheet sheet;
    sheet.look = look;
    // Every code must exist in the face before any drawing; the error names the missing code.
    sheet.codes = glyphCodes(look.withTradeMark);
    for (char32_t code : sheet.codes)
        if (!rasterizer.hasGlyph(code))
            throw std::runtime_error("The face has no glyph for code " + std::to_string(code));

    const EffectReach reach = effectReach(look);
    const int pad = effectBound(look);
    sheet.pixelSize = fitPixelSize(rasterizer, look, sizingCodes(look.withTradeMark), reach,
                                   fixedSize, &sheet.baseline);
    sheet.baseline += reach.top;
    rasterizer.setPixelSize(sheet.pixelSize);

    // The fill gradient runs from the top of the capitals down to the baseline.
    const int capTop = sheet.baseline - rasterizer.render(U'H', 1.0f, look.embolden).top;
    auto fillOfRow = [&](int canvasRow) {
        // A span of at least 1 avoids dividing by zero. Rows above the caps get fillTop, and rows
        // below the baseline get fillBottom.
        float span = static_cast<float>(std::max(1, sheet.baseline - capTop));
        float t = std::clamp((canvasRow - pad - capTop) / span, 0.0f, 1.0f);
        return Rgb{look.fillTop.r + (look.fillBottom.r - look.fillTop.r) * t,
                   look.fillTop.g + (look.fillBottom.g - look.fillTop.g) * t,
                   look.fillTop.b + (look.fillBottom.b - look.fillTop.b) * t};
    };

    // The spacing is the overlap of neighbouring rectangles: split it between the
    // sides in proportion to how far the effects reach, so glyph pens keep the face's
    // own advances.
    const int overlap = -look.spacing;
    // The overlap is split in proportion to the reach, rounded: overlap 4, reach left 1 and right
    // 3 give (4 + 2) / 4 = 1 on the left.
    const int padLeft =
        reach.left + reach.right > 0
            ? (overlap * reach.left + (reach.left + reach.right) / 2) / (reach.left + reach.right)
            : overlap / 2;

    // Ceiling division, so a partial last row still gets cells; the zeroed sheet leaves unused
    // cells transparent.
    const int rows = (static_cast<int>(sheet.codes.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    sheet.width = SHEET_COLUMNS * look.cellWidth;
    sheet.height = rows * look.cellHeight;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);

    // The pen sits in the middle of a canvas three cells wide, plus pad, so ink up to one cell
    // beyond either side fits; ink past that throws below.
    const int canvasWidth = 3 * look.cellWidth + 2 * pad;
    const int canvasHeight = look.cellHeight + 2 * pad;
    const int penX = look.cellWidth + pad;
    // Canvas row pad is cell row 0, so the pen lands on the sheet baseline.
    const int penY = pad + sheet.baseline;

    for (size_t k = 0; k < sheet.codes.size(); ++k) {
        const char32_t code = sheet.codes[k];
        const float glyphSize =
            glyphPixelSize(rasterizer, look, code, reach, sheet.pixelSize, sheet.baseline);
        rasterizer.setPixelSize(glyphSize);
        if (glyphSize < sheet.pixelSize) ++sheet.shrunkGlyphs;
        PlacedGlyph placed;
        float xScale = 1.0f;
        for (int attempt = 0;; ++attempt) {
            GlyphInk ink = rasterizer.render(code, xScale, look.embolden);
            AlphaMap coverage(canvasWidth, canvasHeight);
            for (int y = 0; y < ink.rows; ++y)
                for (int x = 0; x < ink.width; ++x) {
                    int cx = penX + ink.left + x, cy = penY - ink.top + y;
                    if (cx < 0 || cy < 0 || cx >= canvasWidth || cy >= canvasHeight)
                        throw std::runtime_error("Glyph outside the working canvas");
                    coverage.ref(cx, cy) =
                        ink.gray[static_cast<size_t>(y) * ink.width + x] / 255.0f;
                }
            placed.canvas = composeGlyph(coverage, look, fillOfRow);

            int inkLeft = canvasWidth, inkRight = 0;
            for (int y = 0; y < canvasHeight; ++y)
                for (int x = 0; x < canvasWidth; ++x)
                    if (placed.canvas.alphaAt(x, y) > 0) {
                        // Ink outside the copied rows would be lost, so it is an error.
                        if (y < pad || y >= pad + look.cellHeight)
                            throw std::runtime_error("Glyph taller than the cell in " + look.key);
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x + 1);
                    }
            const int nominalLeft = penX - padLeft;
            placed.left = std::min(nominalLeft, inkLeft);
            // Example: pen 40, padLeft 1 gives nominal 39; ink left 38, advance 14, overlap 4 give
            // (39 − 38) + 14 + 4 = 19, and ink right 57 also gives 19.
            placed.width = (nominalLeft - placed.left) + ink.advance + overlap;
            placed.width = std::max(placed.width, inkRight - placed.left);
            if (placed.width <= look.cellWidth) break;
            // The glyph gives up after 40 tries or once xScale drops below 0.5.
            if (attempt == 40 || xScale < 0.5f)
                throw std::runtime_error("Glyph " + std::to_string(code) + " too wide for " +
                                         look.key);
            // Each step shrinks by the fit ratio but at most 10%, and the extra 0.005 makes sure
            // it always shrinks. Cell 30, width 31 gives 0.968 − 0.005 = 0.963.
            xScale *= std::max(0.9f, static_cast<float>(look.cellWidth) / placed.width);
            xScale -= 0.005f;
        }
        if (xScale < 1.0f) ++sheet.squeezedGlyphs;

        const int cellX = static_cast<int>(k % SHEET_COLUMNS) * look.cellWidth;
        const int cellY = static_cast<int>(k / SHEET_COLUMNS) * look.cellHeight;
        // Only placed.width columns are copied, starting at canvas row pad; the rest of the cell
        // stays transparent.
        for (int y = 0; y < look.cellHeight; ++y)
            for (int x = 0; x < placed.width; ++x) {
                const uint8_t* from =
                    &placed.canvas
                         .pixels[(static_cast<size_t>(y + pad) * canvasWidth + placed.left + x) *
                                 4];
                uint8_t* to =
                    &sheet.rgba[(static_cast<size_t>(cellY + y) * sheet.width + cellX + x) * 4];
                std::copy(from, from + 4, to);
            }
        // widths runs parallel to codes, which descriptorText relies on.
        sheet.widths.push_back(placed.width);
    }
    return sheet;
}

// Each value goes on its own CRLF-ended line: a fixed tag line, the column count, cell width and
// height, space and spacing, then one code and width pair per glyph in sheet order.
std::string descriptorText(const FontSheet& sheet) {
    std::string text;
    auto line = [&text](const std::string& token) { text += token + "\r\n"; };
    line("holmvdbfg1");
    line(std::to_string(SHEET_COLUMNS));
    line(std::to_string(sheet.look.cellWidth));
    line(std::to_string(sheet.look.cellHeight));
    line(std::to_string(sheet.look.space));
    line(std::to_string(sheet.look.spacing));
    for (size_t k = 0; k < sheet.codes.size(); ++k) {
        line(std::to_string(static_cast<uint32_t>(sheet.codes[k])));
        line(std::to_string(sheet.widths[k]));
    }
    return text;
}

} // namespace fontgen
