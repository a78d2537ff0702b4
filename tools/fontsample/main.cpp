// fontsample: loads every font the way the game does (TRes::LoadFonts over the
// embedded assets) and renders each one's name, metrics and a sample of every
// glyph group with BitmapFont::TextToImage onto a dark background.
//
//     fontsample [output.png]        (default: docs/fonts-game.png)

#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/TRes.h"
#include "framework/resources/Utf8.h"
#include "platform/Pixmap.h"
#include "platform/System.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Latin, Latin-1 signs with typographic punctuation, upper-case Cyrillic with
// the Ukrainian and Belarusian letters, then the lower case.
const char* const SAMPLE =
    "The quick brown fox jumps over the lazy dog 0123456789\n"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\n"
    "\xC2\xA1\xC2\xA2\xC2\xA3\xC2\xA4\xC2\xA5\xC2\xA6\xC2\xA7\xC2\xA8\xC2\xA9\xC2\xAA\xC2\xAB"
    "\xC2\xAC\xC2\xAE\xC2\xAF\xC2\xB0\xC2\xB1\xC2\xB2\xC2\xB3\xC2\xB4\xC2\xB5\xC2\xB6\xC2\xB7"
    "\xC2\xB8\xC2\xB9\xC2\xBA\xC2\xBB\xC2\xBC\xC2\xBD\xC2\xBE\xC2\xBF\xC3\x97\xC3\xB7 "
    "\xE2\x80\x93 \xE2\x80\x94 \xE2\x80\x98 \xE2\x80\x99 \xE2\x80\x9A \xE2\x80\x9C \xE2\x80\x9D "
    "\xE2\x80\x9E \xE2\x80\xA0 \xE2\x80\xA1 \xE2\x80\xA2 \xE2\x80\xA6 \xE2\x80\xB0 \xE2\x80\xB2 "
    "\xE2\x80\xB3 \xE2\x80\xB9 \xE2\x80\xBA \xE2\x82\xAC \xE2\x82\xB4 \xE2\x82\xBD \xE2\x84\x96 "
    "\xE2\x84\xA2\n"
    "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x81\xD0\x96\xD0\x97\xD0\x98\xD0\x99"
    "\xD0\x9A\xD0\x9B\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x9F\xD0\xA0\xD0\xA1\xD0\xA2\xD0\xA3\xD0\xA4"
    "\xD0\xA5\xD0\xA6\xD0\xA7\xD0\xA8\xD0\xA9\xD0\xAA\xD0\xAB\xD0\xAC\xD0\xAD\xD0\xAE\xD0\xAF "
    "\xD0\x84\xD0\x86\xD0\x87\xD0\x8E\xD2\x90\n"
    "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD1\x91\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9"
    "\xD0\xBA\xD0\xBB\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82\xD1\x83\xD1\x84"
    "\xD1\x85\xD1\x86\xD1\x87\xD1\x88\xD1\x89\xD1\x8A\xD1\x8B\xD1\x8C\xD1\x8D\xD1\x8E\xD1\x8F "
    "\xD1\x94\xD1\x96\xD1\x97\xD1\x9E\xD2\x91  "
    "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0, \xD0\x87\xD0\xB6\xD0\xB0\xD0\xBA \xD1\x96 "
    "\xD2\x90\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA \xE2\x84\x96"
    "12";

// Colours are ARGB with a fully opaque alpha byte; GAP is the space above and below each 1-pixel
// rule between fonts.
constexpr std::uint32_t BACKGROUND = 0xFF141C26;
constexpr std::uint32_t RULE = 0xFF2C3A4A;
constexpr int MARGIN = 16;
constexpr int GAP = 14;

// Truncates toward zero, so a metric of 7.9 prints as "7".
std::string number(float value) {
    return std::to_string(static_cast<int>(value));
}

// Characters of the text that the font cannot draw (spaces and line feeds
// excepted), as UTF-8.
std::string missingGlyphs(const BitmapFont& font, const std::string& text) {
    // The set reports each missing character once, ordered by code point, however often it occurs
    // in the text.
    std::set<char32_t> missing;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code))
        if (code != U' ' && code != U'\n' && !font.RectOfChar(static_cast<std::int32_t>(code)))
            missing.insert(code);
    std::string out;
    for (char32_t c : missing)
        appendUtf8(out, c);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const std::string output = argc > 1 ? argv[1] : "docs/fonts-game.png";
    auto res = TRes::create();
    // No loaded fonts ends the run with status 1 and no image written.
    if (res->LoadFonts() == 0) {
        platform::printLine("fontsample: no fonts found");
        return 1;
    }

    std::vector<platform::Image*> blocks;
    int width = 0, height = MARGIN;
    for (const std::string& key : res->fontKeys()) {
        BitmapFont* font = res->font(key);
        // The cell width shown is the glyph image width divided by 15, or 0 when the font has no
        // image.
        const std::string heading = key + "   cell " +
                                    number(font->_img ? font->_img->width() / 15 : 0) + "x" +
                                    number(font->_dy) + "   space " + number(font->_space_w) +
                                    "   spacing " + number(font->_dx);
        // A font that yields no image is reported and left out, so it takes no room in the sheet's
        // width or height.
        platform::Image* block = font->TextToImage(heading + "\n" + SAMPLE, -1);
        if (!block) {
            platform::printLine("fontsample: " + key + " renders nothing");
            continue;
        }
        // Checks the same characters that were rendered; the newline between them is skipped by
        // missingGlyphs anyway.
        const std::string missing = missingGlyphs(*font, heading + SAMPLE);
        if (!missing.empty())
            platform::printLine("fontsample: " + key + " has no glyph for " + missing);
        blocks.push_back(block);
        width = std::max(width, block->width());
        height += block->height() + 2 * GAP + 1;
    }

    platform::Pixmap sheet(width + 2 * MARGIN, height + MARGIN - 2 * GAP - 1);
    sheet.fill(BACKGROUND);
    int y = MARGIN;
    for (platform::Image* block : blocks) {
        // Copies the whole block with its left edge at MARGIN and its top at the running y.
        BitmapFont::paintRect(sheet, block->sheet(), 0, 0, block->width(), block->height(), MARGIN,
                              y);
        y += block->height() + GAP;
        // No rule follows the last block, which matches the 2*GAP+1 subtracted from the sheet
        // height.
        if (block != blocks.back()) {
            for (int x = 0; x < sheet.width(); ++x)
                sheet.writePixel(x, y, RULE);
        }
        y += GAP + 1;
        // Each block is handed to the pool once it has been painted, and is not touched again
        // afterwards.
        PoolOfTImage::instance().push(block);
    }
    // A failed save returns 1 without printing a message.
    if (!platform::savePng(sheet, output)) return 1;
    platform::printLine("fontsample: " + std::to_string(blocks.size()) + " fonts written to " +
                        output + " (" + std::to_string(sheet.width()) + "x" +
                        std::to_string(sheet.height()) + ")");
    return 0;
}
