// Pixel read-back of drawn frames in headless mode.
#include "platform/Graphics.h"
#include "platform/Headless.h"

#include "tests/platform/DrawingFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RenderTest : public HeadlessDrawing<64, 48> {
protected:
    // A 4 x 2 sheet of two 2 x 2 frames: frame 0 red with one green pixel at
    // (1, 0), frame 1 blue.
    static std::unique_ptr<Image> twoFrames() {
        Pixmap sheet(4, 2);
        sheet.fill(0xFFFF0000);
        sheet.writePixel(1, 0, 0xFF00FF00);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x)
                sheet.writePixel(x, y, 0xFF0000FF);
        return Image::create(sheet, 2, 2, 2, 0);
    }

    static std::unique_ptr<Image> block(int w, int h, std::uint32_t argb) {
        Pixmap p(w, h);
        p.fill(argb);
        return Image::create(p, 0, 0, 0, 0);
    }

    // Masks off alpha, so expected colours are written as RGB only.
    static std::uint32_t at(const Pixmap& screen, int x, int y) {
        return screen.readPixel(x, y) & 0xFFFFFF;
    }
};

TEST_F(RenderTest, FramePositionAndHandle) {
    auto image = twoFrames();
    ASSERT_EQ(image->frameCount(), 2);
    drawImage(*image, 10, 10, 0); // handle 0,0: top-left at (10, 10)
    image->setHandle(1, 1);
    // Handle (1, 1) moves the top-left one pixel up and left, so frame 1 covers x and y 19 to 20,
    // leaving (21, 21) and (18, 18) empty.
    drawImage(*image, 20, 20, 1); // handle at (1, 1): top-left at (19, 19)
    Pixmap s = readScreen();
    EXPECT_EQ(at(s, 10, 10), 0xFF0000u);
    EXPECT_EQ(at(s, 11, 10), 0x00FF00u);
    EXPECT_EQ(at(s, 12, 10), 0x000000u);
    EXPECT_EQ(at(s, 19, 19), 0x0000FFu);
    EXPECT_EQ(at(s, 20, 20), 0x0000FFu);
    EXPECT_EQ(at(s, 21, 21), 0x000000u);
    EXPECT_EQ(at(s, 18, 18), 0x000000u);
}

TEST_F(RenderTest, MissingFrameDrawsNothing) {
    auto image = twoFrames();
    // Frame indexes 2 and -1 are outside the two frames, so both draws are skipped.
    drawImage(*image, 10, 10, 2);
    drawImage(*image, 10, 10, -1);
    EXPECT_EQ(at(readScreen(), 10, 10), 0u);
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheHandle) {
    auto bar = block(8, 2, 0xFFFFFFFF); // a horizontal bar
    // Handle (0, 1) is the middle of the bar's left end and the pivot of the turn.
    bar->setHandle(0, 1);
    setRotation(90);
    drawImage(*bar, 32, 10);
    Pixmap s = readScreen();
    // Turned clockwise (y grows downwards) it hangs below the pivot.
    EXPECT_EQ(at(s, 32, 15), 0xFFFFFFu);
    // (36, 10) is where the unturned bar would lie and (32, 5) is above the pivot; both stay
    // empty.
    EXPECT_EQ(at(s, 36, 10), 0u);
    EXPECT_EQ(at(s, 32, 5), 0u);
}

TEST_F(RenderTest, ScaleAndNegativeScaleMirrorAboutTheHandle) {
    auto image = twoFrames();
    setScale(4, 4);
    drawImage(*image, 0, 0, 0);
    Pixmap s = readScreen();
    EXPECT_EQ(at(s, 1, 1), 0xFF0000u);
    // At scale 4 each source pixel covers 4 x 4, so green source (1, 0) covers x 4 to 7 and y 0 to
    // 3, and (7, 7) comes from source (1, 1), red.
    EXPECT_EQ(at(s, 5, 1), 0x00FF00u);
    EXPECT_EQ(at(s, 7, 7), 0xFF0000u);
    // SetUp runs again so the second half starts from the fixture's fresh screen and state.
    SetUp();
    setScale(-4, 4);
    drawImage(*image, 40, 0, 0); // mirrored to the left of x = 40
    s = readScreen();
    // Mirrored, source x 0 covers x 36 to 39 and source x 1 covers 32 to 35, left of the pivot;
    // nothing is drawn right of x = 40.
    EXPECT_EQ(at(s, 38, 1), 0xFF0000u);
    EXPECT_EQ(at(s, 34, 1), 0x00FF00u);
    EXPECT_EQ(at(s, 41, 1), 0u);
}

TEST_F(RenderTest, TintAlphaAndBlendModes) {
    struct Case {
        std::int32_t blend;
        float alpha;
        int r, g, b;
        std::uint32_t background, expected;
    };
    const Case cases[] = {
        {ALPHABLEND, 1.0f, 255, 128, 0, 0x000000, 0xFF8000},   // tint multiplies
        {ALPHABLEND, 0.5f, 255, 255, 255, 0x000000, 0x808080}, // half over black
        {LIGHTBLEND, 1.0f, 255, 255, 255, 0x404040, 0xFFFFFF}, // additive saturates
        {LIGHTBLEND, 0.5f, 255, 0, 0, 0x004000, 0x804000},     // colour x tint x alpha + bg
        {SOLIDBLEND, 0.1f, 255, 255, 255, 0x404040, 0xFFFFFF}, // copy ignores alpha
    };
    auto white = block(4, 4, 0xFFFFFFFF);
    for (const Case& c : cases) {
        setClearColor(c.background >> 16, (c.background >> 8) & 255, c.background & 255);
        cls();
        setBlend(c.blend);
        setAlpha(c.alpha);
        setColor(c.r, c.g, c.b);
        drawImage(*white, 8, 8);
        std::uint32_t got = at(readScreen(), 9, 9);
        for (int shift : {0, 8, 16}) {
            int want = (c.expected >> shift) & 255, have = (got >> shift) & 255;
            // Each channel may be off by 2 to allow for rounding; shifts 0, 8 and 16 pick blue,
            // green and red.
            EXPECT_NEAR(have, want, 2)
                << "blend " << c.blend << " alpha " << c.alpha << " channel shift " << shift;
        }
    }
}

TEST_F(RenderTest, SubRectangles) {
    Pixmap sheet(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sheet.writePixel(x, y, 0xFF000000 | (x * 60 << 16) | (y * 60));
    auto image = Image::create(sheet, 0, 0, 0, 0);
    // The part keeps its place in the image...
    drawImageRect(*image, 10, 10, 2, 1, 2, 2);
    // ...or stands in for the whole image.
    drawSubImage(*image, 30, 10, 2, 1, 2, 2);
    Pixmap s = readScreen();
    EXPECT_EQ(at(s, 10, 10), 0u);
    // drawImageRect puts source (2, 1) at (12, 11), keeping its offset from (10, 10), while source
    // (0, 0) is not drawn.
    EXPECT_EQ(at(s, 12, 11), (120u << 16) | 60u);
    EXPECT_EQ(at(s, 13, 12), (180u << 16) | 120u);
    // drawSubImage puts the part's top-left, source (2, 1), at (30, 10); (32, 12) is past its 2 x
    // 2 size.
    EXPECT_EQ(at(s, 30, 10), (120u << 16) | 60u);
    EXPECT_EQ(at(s, 31, 11), (180u << 16) | 120u);
    EXPECT_EQ(at(s, 32, 12), 0u);
}

TEST_F(RenderTest, PixelReadForHitTests) {
    auto image = twoFrames();
    // pixel takes the frame first, then x and y inside that frame.
    EXPECT_EQ(image->pixel(0, 1, 0), 0xFF00FF00u);
    EXPECT_EQ(image->pixel(1, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(image->pixel(1, 2, 0), 0u); // outside the frame
    EXPECT_EQ(image->pixel(2, 0, 0), 0u); // no such frame
}

TEST_F(RenderTest, UnchangedStateIsNotSentAgain) {
    std::int64_t before = renderStateChanges();
    setBlend(ALPHABLEND);
    setAlpha(1);
    setColor(255, 255, 255);
    setRotation(0);
    setScale(1, 1);
    // The values set above already match the state at the test's start, so nothing is counted;
    // only the real change of alpha adds one.
    EXPECT_EQ(renderStateChanges(), before);
    setAlpha(0.5f);
    EXPECT_EQ(renderStateChanges(), before + 1);
}

} // namespace
