// Compositing glyphs and rendering text, checked pixel by pixel.

#include "framework/resources/BitmapFont.h"
#include "framework/resources/PoolOfTImage.h"
#include "tests/resources/ResourceFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

using platform::PixelFormat;
using platform::Pixmap;

namespace {

// Builds a one-row pixmap as wide as the list, so pixel x holds the x-th ARGB entry whatever the
// byte order in memory.
Pixmap row(PixelFormat format, std::initializer_list<std::uint32_t> argb) {
    Pixmap pixmap(static_cast<int>(argb.size()), 1, format);
    int x = 0;
    for (std::uint32_t pixel : argb)
        pixmap.writePixel(x++, 0, pixel);
    return pixmap;
}

const char* name(PixelFormat format) {
    return format == PixelFormat::Rgba8888 ? "RGBA" : "BGRA";
}

class FontRender : public ::testing::Test {
protected:
    // Each test gets a freshly created font loaded from the small sheet written into its own
    // temporary folder; a fatal failure here keeps the test body from running.
    void SetUp() override {
        font = BitmapFont::create();
        ASSERT_EQ(font->LoadHMBFG_1(test_font::write(files, "small"), -1), 1);
    }
    // Renders, copies the pixels out and gives the image back to its pool.
    Pixmap render(const std::string& text) {
        // A null image means nothing was drawn; the empty pixmap then fails the callers' size
        // assertions instead of crashing them.
        platform::Image* image = font->TextToImage(text, -1);
        if (!image) return {};
        EXPECT_EQ(image->frameCount(), 1);
        EXPECT_TRUE(image->filtered());
        EXPECT_EQ(image->handleX(), 0.0f);
        Pixmap pixels = image->framePixmap(0);
        PoolOfTImage::instance().push(image);
        return pixels;
    }
    ResourceFiles files;
    std::unique_ptr<BitmapFont> font;
};

} // namespace

TEST(PmPaint, BlendsWithIntegerAlphaInBothByteOrders) {
    for (PixelFormat dstFormat : {PixelFormat::Rgba8888, PixelFormat::Bgra8888}) {
        for (PixelFormat srcFormat : {PixelFormat::Rgba8888, PixelFormat::Bgra8888}) {
            SCOPED_TRACE(std::string(name(srcFormat)) + " onto " + name(dstFormat));
            auto font = BitmapFont::create();
            // Destination pixel 1 has alpha 128 with red 100, green 50 and blue 200; source pixel
            // 1 has alpha 64 with red 200, green 100 and blue 0; source pixel 2 has alpha 0.
            Pixmap dst = row(dstFormat, {0x00112233, 0x806432C8});
            const Pixmap src = row(srcFormat, {0xC80A141E, 0x40C86400, 0x00FFFFFF});

            font->pm_paint(dst, src, 0, 0);
            // Transparent destination: the source pixel as it is.
            EXPECT_EQ(dst.readPixel(0, 0), 0xC80A141Eu);
            // a = 64 over d = 128 (A = 191): alpha 64 + (128 * 191 >> 8) + 1 = 160,
            // red (200 * 64 + 100 * 191 >> 8) + 1 = 125, green 63, blue 150.
            EXPECT_EQ(dst.readPixel(1, 0), 0xA07D3F96u);
            // Green is (100 * 64 + 50 * 191 >> 8) + 1 = 63 and blue (200 * 191 >> 8) + 1 = 150.
            // The first raw byte shows the blend kept the destination's own order.
            const std::uint8_t* bytes = dst.pixelAt(1, 0);
            if (dstFormat == PixelFormat::Bgra8888)
                EXPECT_EQ(bytes[0], 0x96);
            else
                EXPECT_EQ(bytes[0], 0x7D);

            // Only the transparent third pixel lands inside: nothing changes.
            font->pm_paint(dst, src, -2, 0);
            // Source columns 0 and 1 fall left of the edge and are skipped; column 2 lands on
            // pixel 0 with alpha 0, so the earlier result stays.
            EXPECT_EQ(dst.readPixel(0, 0), 0xC80A141Eu);
        }
    }
}

TEST(PmPaint, ClipsAtTheRightAndBottomEdges) {
    auto font = BitmapFont::create();
    Pixmap dst(2, 2);
    Pixmap src(2, 2);
    src.fill(0xFF102030);
    // Only source pixel (0, 0) overlaps, landing on (1, 1); the other three destination pixels
    // keep their initial 0.
    font->pm_paint(dst, src, 1, 1);
    EXPECT_EQ(dst.readPixel(1, 1), 0xFF102030u);
    EXPECT_EQ(dst.readPixel(0, 0), 0u);
    EXPECT_EQ(dst.readPixel(1, 0), 0u);
    EXPECT_EQ(dst.readPixel(0, 1), 0u);
    font->pm_paint(dst, src, 2, 2); // entirely outside
}

TEST(PmPaint, RefusesPixmapsWithoutAlpha) {
    auto font = BitmapFont::create();
    struct Case {
        PixelFormat dst, src;
        const char* message;
    };
    const Case cases[] = {
        {PixelFormat::Rgb888, PixelFormat::Rgba8888, "Unsupported destination pixel format"},
        {PixelFormat::Bgra8888, PixelFormat::Rgb888, "Unsupported source pixel format"},
        {PixelFormat::Rgb888, PixelFormat::Rgb888, "Unsupported destination pixel format"},
    };
    for (const Case& c : cases) {
        Pixmap dst(2, 2, c.dst);
        const Pixmap src(1, 1, c.src);
        try {
            font->pm_paint(dst, src, 0, 0);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Spacing -1 places "B" at 3 - 1 = 2, so the image is 2 + 2 = 4 wide and one 3-pixel cell high.
TEST_F(FontRender, OverlappingGlyphsAreBlendedNotOverwritten) {
    const Pixmap pixels = render("AB");
    ASSERT_EQ(pixels.width(), 4);
    ASSERT_EQ(pixels.height(), 3);
    EXPECT_EQ(pixels.readPixel(0, 0), test_font::RED);
    EXPECT_EQ(pixels.readPixel(1, 1), 0u) << "the hole in the glyph stays transparent";
    // Spacing -1 puts "B" over the last column of "A": opaque over opaque
    // gives the source plus the formula's rounding step.
    EXPECT_EQ(pixels.readPixel(2, 0), 0xFF0101FFu);
    EXPECT_EQ(pixels.readPixel(3, 2), test_font::BLUE);
}

TEST_F(FontRender, LineFeedsStartNewLinesOneCellLower) {
    // The image is as wide as "A", 3, and two 3-pixel cells high. "B" starts again at x 0, and x 2
    // lies past its two columns.
    const Pixmap pixels = render("A\nB");
    ASSERT_EQ(pixels.width(), 3);
    ASSERT_EQ(pixels.height(), 6);
    EXPECT_EQ(pixels.readPixel(2, 0), test_font::RED);
    EXPECT_EQ(pixels.readPixel(0, 3), test_font::BLUE);
    EXPECT_EQ(pixels.readPixel(2, 3), 0u);
}

TEST_F(FontRender, TextWithNothingToShowGivesNoImage) {
    const auto before = PoolOfTImage::instance().created();
    // An empty text, a code with no glyph and spaces alone all draw nothing. The unchanged
    // created() count shows no pool image is taken for them.
    for (const char* text : {"", "?", "   "})
        EXPECT_EQ(font->TextToImage(text, -1), nullptr) << testing::PrintToString(text);
    EXPECT_EQ(PoolOfTImage::instance().created(), before);
}

TEST_F(FontRender, GlyphsPushedLeftOfTheImageAreClipped) {
    // Spacing -3 walks the pen backwards: "B" at 0, "B" at -1, "A" at -2.
    font->charSpacing(-3);
    const Pixmap pixels = render("BBA");
    // The width 1 is where the last glyph ends, -2 + 3, not the right edge of the first "B" at 2.
    ASSERT_EQ(pixels.width(), 1);
    ASSERT_EQ(pixels.height(), 3);
    EXPECT_EQ(pixels.readPixel(0, 1), 0xFFFF0101u) << "last column of A over B";
}

TEST_F(FontRender, DrawCharCopiesGlyphsWithoutBlending) {
    for (PixelFormat format : {PixelFormat::Rgba8888, PixelFormat::Bgra8888}) {
        SCOPED_TRACE(name(format));
        Pixmap canvas(6, 4, format);
        canvas.fill(0xFFFFFFFF);
        std::int32_t x = 0;
        // "A" is 3 wide and spacing is -1, so the pen moves from 0 to 2; the return of 1 counts
        // the glyph drawn.
        EXPECT_EQ(font->drawChar(canvas, 'A', x, 0), 1);
        EXPECT_EQ(x, 2);
        EXPECT_EQ(canvas.readPixel(0, 0), test_font::RED);
        EXPECT_EQ(canvas.readPixel(1, 1), 0u) << "copied, transparent pixel included";
        EXPECT_EQ(font->drawChar(canvas, '?', x, 0), 0);
        EXPECT_EQ(x, 2);

        // Two rows down: the glyphs' last row falls off the bottom edge.
        EXPECT_EQ(font->drawWord(canvas, "B?A", x, 2), 2);
        // "B" moves the pen 2 - 1 to 3, "?" is skipped, and "A" moves it 3 - 1 to 5; the return
        // counts the two glyphs drawn.
        EXPECT_EQ(x, 5);
        EXPECT_EQ(canvas.readPixel(2, 2), test_font::BLUE);
        // "A" sits at x 3, so (4, 3) is its transparent pixel (1, 1), copied over the white canvas
        // as 0.
        EXPECT_EQ(canvas.readPixel(4, 3), 0u);
        EXPECT_EQ(canvas.readPixel(5, 3), test_font::RED);
        EXPECT_EQ(canvas.readPixel(0, 3), 0xFFFFFFFFu);
    }
}
