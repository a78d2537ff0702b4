// Hit tests: boxes, pixel-exact with the alpha threshold, transforms.
#include "framework/display/TSprite.h"
#include "tests/display/DisplayFixture.h"

namespace {

using HitTest = DisplayFixture;

// Opaque 4 x 4 white with one fully transparent pixel at (1, 1); the sprite sits at (10, 10), so
// screen (11.5, 11.5) falls on that pixel. The last argument 1 asks for a pixel-exact test, 0 for
// the box.
TEST_F(HitTest, PixelExactMissesATransparentPixelThatTheBoxHits) {
    platform::Pixmap pixels(4, 4);
    pixels.fill(0xFFFFFFFF);
    pixels.writePixel(1, 1, 0x00FFFFFF);
    TSprite* s = sprite(stage, keep(std::move(pixels)), 10, 10);
    EXPECT_EQ(s->hitTestPoint(11.5f, 11.5f, 1), 0);
    EXPECT_EQ(s->hitTestPoint(11.5f, 11.5f, 0), 1);
    EXPECT_EQ(s->hitTestPoint(12.5f, 12.5f, 1), 1);
    // The box spans x 10 to 14 exclusive, so 14.5 is just past the right edge; 9.5 below is just
    // above the top.
    EXPECT_EQ(s->hitTestPoint(14.5f, 10.5f, 0), 0);
    EXPECT_EQ(s->hitTestPoint(10.5f, 9.5f, 0), 0);
    // A container answers for its children.
    EXPECT_EQ(stage->hitTestPoint(12.5f, 12.5f, 1), 1);
    EXPECT_EQ(stage->hitTestPoint(30.5f, 30.5f, 0), 0);
}

TEST_F(HitTest, AbsoluteAlphaAgainstTheThreshold) {
    struct Case {
        float parent_alpha, alpha;
        std::uint32_t pixel;
        std::int32_t exact, hit;
    };
    // The threshold is compared with the absolute alpha: parent alpha times own alpha, and for
    // pixel-exact also the pixel's alpha over 255. The box hits from 0.25 up, while pixel-exact
    // needs strictly more than 0.25.
    const Case cases[] = {
        {1.0f, 0.24f, 0xFFFFFFFF, 0, 0}, // below 0.25: never hit
        {1.0f, 0.25f, 0xFFFFFFFF, 0, 1}, // at 0.25: the box hits
        {0.5f, 0.49f, 0xFFFFFFFF, 0, 0}, // 0.245 after the parent's alpha
        {0.5f, 1.0f, 0x80FFFFFF, 1, 1},  // 128/255 x 0.5 is above 0.25
        {0.5f, 1.0f, 0x7FFFFFFF, 1, 0},  // 127/255 x 0.5 is below it
        {1.0f, 0.25f, 0xFFFFFFFF, 1, 0}, // exactly 0.25 is not above it
    };
    for (const Case& c : cases) {
        TSprite* holder = sprite(stage, nullptr);
        holder->setAlpha(c.parent_alpha);
        TSprite* s = sprite(holder, block(4, 4, c.pixel), 20, 20);
        s->setAlpha(c.alpha);
        // draw() composes the absolute alpha from the holder before the hit test reads it.
        draw();
        EXPECT_EQ(s->hitTestPoint(21.5f, 21.5f, c.exact), c.hit)
            << "alpha " << c.parent_alpha << " x " << c.alpha << ", pixel " << std::hex << c.pixel;
        // Freeing the holder takes its child with it, so each case starts on an empty stage.
        holder->free();
    }
}

// A 4 x 2 image under a parent scaled (2, 3) and turned 90 degrees covers 8 x 6 = 48 screen
// pixels; every pixel centre must hit exactly where something was drawn.
TEST_F(HitTest, RotatedScaledSpriteIsHitWhereItIsDrawn) {
    platform::Image* image = block(4, 2, 0xFFFFFFFF);
    TSprite* holder = sprite(stage, nullptr, 30, 20);
    holder->setScale(2, 3);
    holder->rotateEntity(90);
    TSprite* s = sprite(holder, image, 2, 1);
    platform::Pixmap screen = draw();
    int drawn = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const bool lit = rgb(screen, x, y) != 0;
            drawn += lit ? 1 : 0;
            EXPECT_EQ(s->hitTestPoint(x + 0.5f, y + 0.5f, 1), lit ? 1 : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(drawn, 4 * 2 * 2 * 3);
}

TEST_F(HitTest, NothingToHitWithoutAnImage) {
    TSprite* s = sprite(stage, nullptr, 5, 5);
    EXPECT_EQ(s->hitTestPoint(5, 5, 0), 0);
    float x = 9, y = 7;
    s->GlobalToLocal(x, y);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(y, 2.0f);
}

} // namespace
