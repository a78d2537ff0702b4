// Loading and measuring bitmap fonts, with the small font of ResourceFiles.h:
// "A" 3 wide, "B" 2 wide, "Ж" 4 wide, cells 4 x 3, space 5, spacing -1.

#include "framework/resources/BitmapFont.h"
#include "framework/resources/PoolOfTImage.h"
#include "tests/resources/ResourceFiles.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

const char* const ZHE = "\xD0\x96"; // Ж

void expectRect(const IntRect* rect, int x, int y, int w, int h) {
    ASSERT_NE(rect, nullptr);
    IntRect* expected = IntRect::Create(x, y, w, h);
    EXPECT_EQ(rect->toString(), expected->toString());
    expected->free();
}

void expectEmpty(const BitmapFont& font) {
    EXPECT_EQ(font.RectOfChar('A'), nullptr);
    EXPECT_EQ(font.RectOfChar(1046), nullptr);
    EXPECT_EQ(font.TextWidth("A B"), 0);
    std::int32_t w = -1, h = -1;
    font.TextBounds("A\nB", w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

class BitmapFontFile : public ::testing::Test {
protected:
    void SetUp() override {
        font = BitmapFont::create();
        ASSERT_EQ(font->LoadHMBFG_1(test_font::write(files, "small"), -1), 1);
    }
    ResourceFiles files;
    std::unique_ptr<BitmapFont> font;
};

} // namespace

TEST_F(BitmapFontFile, DescriptorFillsTheMetricsAndTheGlyphGrid) {
    // Cell height 3, space 5 and spacing -1 as the descriptor gives them.
    std::int32_t w = -1, h = -1;
    font->TextBounds("A", w, h);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(font->TextWidth(" "), 6); // 5, and the spacing taken off once
    EXPECT_EQ(font->getCharSpasing(), -1);

    expectRect(font->RectOfChar('A'), 0, 0, 3, 3);
    expectRect(font->RectOfChar('B'), 4, 0, 2, 3);
    expectRect(font->RectOfChar(1046), 0, 3, 4, 3); // third glyph: second row
    EXPECT_EQ(font->RectOfChar('C'), nullptr);
    EXPECT_EQ(font->RectOfChar(' '), nullptr);
    EXPECT_EQ(font->RectOfChar(1047), nullptr);
}

TEST(BitmapFont, CodesOnlyAboveTheByteRangeAreFoundThroughTheMap) {
    ResourceFiles files;
    auto font = BitmapFont::create();
    const std::string path =
        test_font::write(files, "high", "holmvdbfg1 2 4 3 5 -1  1046 3  8470 2  1025 4");
    ASSERT_EQ(font->LoadHMBFG_1(path, -1), 1);
    EXPECT_EQ(font->RectOfChar(0), nullptr);
    EXPECT_EQ(font->RectOfChar(255), nullptr);
    expectRect(font->RectOfChar(1046), 0, 0, 3, 3);
    expectRect(font->RectOfChar(8470), 4, 0, 2, 3);
    expectRect(font->RectOfChar(1025), 0, 3, 4, 3);
    EXPECT_EQ(font->TextWidth("\xD0\x81\xE2\x84\x96"), 5); // Ё№: 4 - 1 + 2
}

TEST(BitmapFont, ACodeInsideTheRangeWithoutAGlyphHasNone) {
    ResourceFiles files;
    auto font = BitmapFont::create();
    ASSERT_EQ(
        font->LoadHMBFG_1(test_font::write(files, "gap", "holmvdbfg1 2 4 3 5 -1 65 3 67 2"), -1),
        1);
    expectRect(font->RectOfChar('C'), 4, 0, 2, 3);
    EXPECT_EQ(font->RectOfChar('B'), nullptr);
    EXPECT_EQ(font->TextWidth("ABC"), 4); // "B" adds nothing
}

TEST_F(BitmapFontFile, TextWidthAddsGlyphsSpacingAndSpacesTruncatingEveryStep) {
    struct Case {
        std::string text;
        float spacing;
        int width;
    };
    const Case cases[] = {
        {"", -1, 1},      // the spacing taken off once
        {"", 2, -2},      //
        {"A", -1, 3},     // a single glyph is exactly its width
        {"AB", -1, 4},    // 3 - 1 + 2
        {"A B", -1, 9},   // the space adds its own advance, no spacing
        {"A?B", -1, 4},   // no glyph, not a space: nothing
        {"AB\n", -1, 4},  // nor does a line feed
        {ZHE, -1, 4},     // found through the map
        {"AB", -1.5f, 2}, // pen 1 after "A", 1 after "B", then 1 + 1.5
        {"ABA", 0.5f, 7}, // 3 + 2 + 3: every half is lost to truncation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " spacing " + std::to_string(c.spacing));
        font->charSpacing(c.spacing);
        EXPECT_EQ(font->TextWidth(c.text), c.width);
    }
    font->charSpacing(-1);
    EXPECT_EQ(font->TextPartWidth("ABA", 2), 4);
    EXPECT_EQ(font->TextPartWidth("ABA", 0), 1);
    EXPECT_EQ(font->TextPartWidth(std::string(ZHE) + "A", 1), 4) << "n counts characters";
}

TEST_F(BitmapFontFile, TextBoundsStacksLinesAndKeepsTheWidestLine) {
    struct Case {
        std::string text;
        int w, h;
    };
    const Case cases[] = {
        {"", 1, 0},         {"AB", 4, 3},
        {"AB\nA", 4, 6},    // the first line keeps its last glyph whole
        {"A\nAB A", 11, 6}, //
        {"A\n\n", 3, 6},    // two line feeds, an empty last line
        {"  ", 11, 0},      // spaces advance but have no height
        {"\nA", 3, 6},      //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::int32_t w = -1, h = -1;
        font->TextBounds(c.text, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(BitmapFontFile, WordsBoundsGivesEveryWordAndTheExtremes) {
    std::int32_t least = 0, most = -1;
    std::vector<std::int32_t> widths, heights;
    font->wordsBounds({"AB", "A", "A B"}, least, most, widths, heights);
    EXPECT_EQ(widths, (std::vector<std::int32_t>{4, 3, 9}));
    EXPECT_EQ(heights, (std::vector<std::int32_t>{3, 3, 3}));
    EXPECT_EQ(least, 3);
    EXPECT_EQ(most, 9);

    font->wordsBounds({}, least, most, widths, heights);
    EXPECT_EQ(least, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(widths.empty());
}

TEST_F(BitmapFontFile, DuplicatesShareGlyphsButNotSpacingAndSurviveAClear) {
    auto copy = BitmapFont::create();
    copy->Assign(*font);
    EXPECT_EQ(copy->RectOfChar('A'), font->RectOfChar('A'));
    // One sheet: decoding it for either font decodes it for both.
    PoolOfTImage::instance().push(font->TextToImage("A", -1));
    EXPECT_TRUE(copy->holdsSheetPixels());
    copy->charSpacing(3);
    EXPECT_EQ(font->TextWidth("AB"), 4);
    EXPECT_EQ(copy->TextWidth("AB"), 8);

    font->Clear();
    expectEmpty(*font);
    expectRect(copy->RectOfChar('A'), 0, 0, 3, 3);
    expectRect(copy->RectOfChar(1046), 0, 3, 4, 3);
}

TEST_F(BitmapFontFile, TheSheetIsDecodedWhenReadAndItsPixelsCanBeLetGo) {
    // Loading reads only the sheet's size.
    EXPECT_FALSE(font->holdsSheetPixels());
    platform::Image* first = font->TextToImage("AB", -1);
    ASSERT_NE(first, nullptr);
    const platform::Pixmap expected = first->framePixmap(0);
    EXPECT_TRUE(font->holdsSheetPixels());
    font->releaseSheetPixels();
    EXPECT_FALSE(font->holdsSheetPixels());
    // Text rendered afterwards decodes the sheet again, to the same pixels.
    platform::Image* again = font->TextToImage("AB", -1);
    ASSERT_NE(again, nullptr);
    const platform::Pixmap shown = again->framePixmap(0);
    ASSERT_EQ(shown.width(), expected.width());
    ASSERT_EQ(shown.height(), expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            EXPECT_EQ(shown.readPixel(x, y), expected.readPixel(x, y)) << x << "," << y;
    PoolOfTImage::instance().push(first);
    PoolOfTImage::instance().push(again);
}

TEST(BitmapFont, UnusableSheetOrDescriptorLeavesAnEmptyFont) {
    struct Case {
        const char* what;
        const char* descriptor; // nullptr: no descriptor file
        bool sheet;             // false: the sheet is not a PNG
    };
    const Case cases[] = {
        {"corrupt sheet", test_font::DESCRIPTOR, false},
        {"no descriptor", nullptr, true},
        {"empty descriptor", "", true},
        {"wrong magic", "holmvdbfg2 2 4 3 5 -1 65 3", true},
        {"short header", "holmvdbfg1 2 4", true},
        {"header not numbers", "holmvdbfg1 two 4 3 5 -1 65 3", true},
        {"spacing not a number", "holmvdbfg1 2 4 3 5 -1px 65 3", true},
        {"no columns", "holmvdbfg1 0 4 3 5 -1 65 3", true},
        {"negative cell", "holmvdbfg1 2 4 -3 5 -1 65 3", true},
        {"half a pair", "holmvdbfg1 2 4 3 5 -1 65 3 66", true},
        {"code not a number", "holmvdbfg1 2 4 3 5 -1 65 3 B 2", true},
        {"negative width", "holmvdbfg1 2 4 3 5 -1 65 3 66 -2", true},
        {"negative code", "holmvdbfg1 2 4 3 5 -1 -65 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceFiles files;
        // A font that held glyphs before must not keep them after a failed load.
        auto font = BitmapFont::create();
        ASSERT_EQ(font->LoadHMBFG_1(test_font::write(files, "good"), -1), 1);

        if (c.descriptor) files.text("bad.txt", c.descriptor);
        const std::string sheet = c.sheet ? files.png("bad.png", test_font::sheet())
                                          : files.text("bad.png", "\x89PNG\r\n\x1a\n garbage");
        EXPECT_EQ(font->LoadHMBFG_1(sheet, -1), 0);
        expectEmpty(*font);
        EXPECT_EQ(font->TextToImage("A", -1), nullptr);
    }
    auto missing = BitmapFont::create();
    EXPECT_EQ(missing->LoadHMBFG_1("incbin::assets/fonts/no-such-font.png", -1), 0);
    expectEmpty(*missing);
}

TEST(BitmapFont, GlyphsOutsideTheSheetAreLeftOut) {
    ResourceFiles files;
    auto font = BitmapFont::create();
    // Cells 4 x 3 in two columns: the 8 x 6 sheet holds four cells; the fifth
    // glyph and a glyph wider than the rest of its row do not fit.
    const std::string path =
        test_font::write(files, "over", "holmvdbfg1 2 4 3 5 -1  65 3  66 5  67 2  68 2  69 2");
    ASSERT_EQ(font->LoadHMBFG_1(path, -1), 1);
    expectRect(font->RectOfChar('A'), 0, 0, 3, 3);
    EXPECT_EQ(font->RectOfChar('B'), nullptr);
    expectRect(font->RectOfChar('D'), 4, 3, 2, 3);
    EXPECT_EQ(font->RectOfChar('E'), nullptr);
}

TEST(BitmapFont, SingleRowFontsWithFixedOrListedWidths) {
    ResourceFiles files;
    platform::Pixmap row(10, 7);
    row.fill(0xFFFFFFFF);

    files.text("fixed.txt", "3 48 50");
    auto fixed = BitmapFont::create();
    ASSERT_EQ(fixed->LoadVariableWidthFont(files.png("fixed.png", row), -1), 1);
    expectRect(fixed->RectOfChar('0'), 0, 0, 3, 7);
    expectRect(fixed->RectOfChar('2'), 6, 0, 3, 7);
    std::int32_t w = -1, h = -1;
    fixed->TextBounds("0", w, h);
    EXPECT_EQ(h, 7); // the sheet's height
    EXPECT_EQ(fixed->TextWidth("0 1"), 9);

    // Listed widths: the space is as wide as the widest glyph; "d" would end
    // past the sheet's right edge.
    files.text("listed.txt", "0 97 100 2 5 3 4");
    auto listed = BitmapFont::create();
    ASSERT_EQ(listed->LoadVariableWidthFont(files.png("listed.png", row), -1), 1);
    expectRect(listed->RectOfChar('b'), 2, 0, 5, 7);
    expectRect(listed->RectOfChar('c'), 7, 0, 3, 7);
    EXPECT_EQ(listed->RectOfChar('d'), nullptr);
    EXPECT_EQ(listed->TextWidth("b b"), 15);

    for (const char* bad : {"", "0 97 100 2 5", "3 50 48", "x 97 98"}) {
        SCOPED_TRACE(bad);
        files.text("bad.txt", bad);
        auto font = BitmapFont::create();
        EXPECT_EQ(font->LoadVariableWidthFont(files.png("bad.png", row), -1), 0);
        expectEmpty(*font);
    }
}
