// Checks the committed bitmap fonts against the facts the game relies on: the
// descriptor header, the cell metrics of every font, the glyph set, and that every
// glyph rectangle lies inside its sheet.

#include "framework/resources/Unicode.h"
#include "widgets/text/TextEditing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Expected facts for one font. The key names both the descriptor (key.txt) and the sheet (key.png)
// in FONT_DIR, and glyphs is the number of code/width pairs the descriptor must list.
struct FontFacts {
    const char* key;
    int cellWidth, cellHeight, space, spacing;
    size_t glyphs;
};

// The list every test walks. The folder test also treats it as the full set of sheets allowed.
// Only t-7px lists 557 glyphs, and the glyph-set test ties that one extra entry to the trade mark
// sign.
const FontFacts FONTS[] = {
    {"button_18", 24, 25, 7, -2, 556},       {"button_20", 28, 29, 10, -4, 556},
    {"button_22", 30, 31, 10, -4, 556},      {"button_24", 30, 32, 9, -2, 556},
    {"button_36", 46, 49, 14, -2, 556},      {"caption_44", 56, 58, 15, -4, 556},
    {"dlg_20", 28, 29, 10, -4, 556},         {"dlg_22", 30, 31, 10, -4, 556},
    {"dlg_24", 30, 32, 9, -2, 556},          {"side-c-22", 27, 31, 15, -4, 556},
    {"side-cs-22", 27, 31, 15, -4, 556},     {"solid-glow-16", 25, 24, 8, -4, 556},
    {"solid-shadow-16", 21, 22, 6, -2, 556}, {"t-7px", 10, 11, 5, 0, 557},
};

const fs::path FONT_DIR = fs::path(TT2_SOURCE_DIR) / "assets" / "fonts";

// Reads the whole file as raw bytes. A missing file yields an empty string rather than an error,
// so callers notice it through their own checks: too short for a PNG, or a descriptor whose header
// fails to parse.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PngHeader {
    bool valid = false;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
};

// Assembles four bytes, most significant first. Each char goes through uint8_t first, so a byte
// with its high bit set adds 0x80 rather than a sign-extended value. The caller must make sure at
// + 3 is inside bytes.
uint32_t bigEndian(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// Signature, then the IHDR chunk: length, "IHDR", width, height, depth, colour type.
PngHeader readPngHeader(const fs::path& path) {
    const std::string bytes = readFile(path);
    PngHeader header;
    // Byte 25 is the last one read, hence the 26-byte minimum. The 8-byte signature and the 4-byte
    // chunk length put "IHDR" at 12, width at 16, height at 20, depth at 24 and colour type at 25.
    // Anything shorter or different leaves valid false.
    if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return header;
    header.valid = true;
    header.width = bigEndian(bytes, 16);
    header.height = bigEndian(bytes, 20);
    header.bitDepth = uint8_t(bytes[24]);
    header.colorType = uint8_t(bytes[25]);
    return header;
}

// Parsed from whitespace-separated tokens: the magic word, columns, cell width and height, space
// and spacing, then code/width pairs until the end.
struct Descriptor {
    std::string magic;
    int columns = 0, cellWidth = 0, cellHeight = 0;
    float space = 0, spacing = 0;
    std::vector<std::pair<int, int>> glyphs; // code, width
    bool wellFormed = false;
};

Descriptor readDescriptor(const fs::path& path) {
    std::istringstream tokens(readFile(path));
    Descriptor d;
    // A header that fails to parse returns with wellFormed false and no glyphs.
    if (!(tokens >> d.magic >> d.columns >> d.cellWidth >> d.cellHeight >> d.space >> d.spacing))
        return d;
    int code = 0, width = 0;
    while (tokens >> code >> width)
        d.glyphs.emplace_back(code, width);
    // A token that is not a number stops the loop before the end of input, so eof stays false and
    // the descriptor counts as malformed.
    d.wellFormed = tokens.eof();
    return d;
}

} // namespace

TEST(FontAssets, EveryFontMatchesItsMetricsAndSheet) {
    for (const FontFacts& font : FONTS) {
        SCOPED_TRACE(font.key);
        const Descriptor d = readDescriptor(FONT_DIR / (std::string(font.key) + ".txt"));
        // ASSERT leaves the whole test, so fonts later in FONTS go unchecked once one descriptor
        // fails.
        ASSERT_TRUE(d.wellFormed) << "descriptor missing or not all code/width pairs";
        EXPECT_EQ(d.magic, "holmvdbfg1");
        EXPECT_EQ(d.columns, 15);
        EXPECT_EQ(d.cellWidth, font.cellWidth);
        EXPECT_EQ(d.cellHeight, font.cellHeight);
        EXPECT_EQ(d.space, font.space);
        EXPECT_EQ(d.spacing, font.spacing);
        EXPECT_EQ(d.glyphs.size(), font.glyphs);

        const PngHeader png = readPngHeader(FONT_DIR / (std::string(font.key) + ".png"));
        ASSERT_TRUE(png.valid) << "sheet missing or not a PNG";
        EXPECT_EQ(png.bitDepth, 8);
        EXPECT_EQ(png.colorType, 6) << "sheets are RGBA";
        // The sheet is one row of cells wide, for example button_18: 15 × 24 = 360 px.
        EXPECT_EQ(png.width, uint32_t(d.columns * d.cellWidth));
        if (d.columns > 0) {
            // Rows are rounded up. For 556 glyphs, (556 + 14) / 15 = 38 rows, so button_18 must be
            // 38 × 25 = 950 px high.
            const size_t rows = (d.glyphs.size() + d.columns - 1) / d.columns;
            EXPECT_EQ(png.height, uint32_t(rows * d.cellHeight));
        }

        for (size_t k = 0; k < d.glyphs.size(); ++k) {
            const auto [code, width] = d.glyphs[k];
            // Glyphs fill the cells row by row. With 15 columns, k = 16 lands in column 1 of row
            // 1, at (cellWidth, cellHeight).
            const int x = d.cellWidth * int(k % d.columns);
            const int y = d.cellHeight * int(k / d.columns);
            EXPECT_GT(width, 0) << "code " << code;
            EXPECT_LE(width, d.cellWidth) << "code " << code << " spills into the next cell";
            EXPECT_LE(uint32_t(x + width), png.width) << "code " << code;
            EXPECT_LE(uint32_t(y + d.cellHeight), png.height) << "code " << code;
        }
    }
}

TEST(FontAssets, GlyphSetCoversTheGameTexts) {
    // Printable ASCII, the Cyrillic letters the profile-name field accepts, and the
    // signs used in captions and texts.
    std::set<int> needed;
    // The range starts at 33, so no glyph is demanded for the space character.
    for (int c = 33; c <= 126; ++c)
        needed.insert(c);
    for (int c = 1040; c <= 1103; ++c)
        needed.insert(c);
    for (int c : {1025, 1105, 1030, 1031, 1110, 1111, 8211, 8212, 8230, 171, 187, 169, 8470})
        needed.insert(c);

    for (const FontFacts& font : FONTS) {
        SCOPED_TRACE(font.key);
        const Descriptor d = readDescriptor(FONT_DIR / (std::string(font.key) + ".txt"));
        // Counts occurrences per code, because the descriptor is a plain list that could name a
        // code twice.
        std::map<int, int> seen;
        for (const auto& [code, width] : d.glyphs)
            ++seen[code];
        for (const auto& [code, count] : seen)
            EXPECT_EQ(count, 1) << "code " << code << " listed twice";
        for (int code : needed)
            EXPECT_TRUE(seen.count(code)) << "missing code " << code;
        // The trade mark sign must be in the 557-glyph font and absent from all the others. count
        // yields 0 or 1, which is why the comparison is against unsigned literals.
        EXPECT_EQ(seen.count(8482), font.glyphs == 557 ? 1u : 0u) << "trade mark sign";
    }
}

TEST(FontAssets, EveryFontDrawsTheLettersOfPlayerNames) {
    // Names may hold letters of every script the fonts draw, and any font may
    // show a name: every font holds all letters of Latin-1 and Latin
    // Extended-A (but the compatibility letter ŉ) and the Cyrillic letters of
    // living languages, as in these names.
    std::set<int> needed;
    // Of this range, only code points unicode::isLetter accepts are required, and 0x149 is skipped
    // explicitly.
    for (int c = 0xC0; c <= 0x17F; ++c)
        if (c != 0x149 && unicode::isLetter(static_cast<char32_t>(c))) needed.insert(c);
    const char* names[] = {
        "Zoë Łukasz",     "Ægir Þórsson", "Ørjan Åsa ß", "Dvořák Šťastný", "Çağrı Şahin İlkay",
        "Eglė Žemaitė",   "Őrs Űrhajós",  "Ŋŋ Ŧŧ ĸ ſ",   "Ђорђе Љиљана",   "Ґанна Їжак Єва",
        "Құрманғазы Ұлы", "Өлзий Үүрий",  "Ӂ Ӑ Ӗ Ӛ Ӝ",   "Ѐ ѐ Ѝ ѝ Ѣ ѣ",    "Һәҗәр Җәүдәт",
    };
    // Each name is decoded into code points, and spaces are dropped because they only separate the
    // names.
    for (const char* name : names)
        for (char32_t c : text_editing::decode(name))
            if (c != U' ') needed.insert(static_cast<int>(c));

    for (const FontFacts& font : FONTS) {
        SCOPED_TRACE(font.key);
        const Descriptor d = readDescriptor(FONT_DIR / (std::string(font.key) + ".txt"));
        std::set<int> codes;
        for (const auto& [code, width] : d.glyphs)
            codes.insert(code);
        for (int code : needed)
            EXPECT_TRUE(codes.count(code)) << "missing code " << code;
    }
}

TEST(FontAssets, EverySheetInTheFolderIsAFont) {
    // The loader turns every PNG of the folder into a font, so a stray picture there
    // would become an empty font.
    std::set<std::string> keys;
    for (const FontFacts& font : FONTS)
        keys.insert(font.key);
    // This walks only the top level of the folder, and looks only at .png files. For example,
    // dlg_20.png has the stem dlg_20, which must be a key in FONTS.
    for (const auto& entry : fs::directory_iterator(FONT_DIR)) {
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(keys.count(entry.path().stem().string())) << entry.path();
        }
    }
}
