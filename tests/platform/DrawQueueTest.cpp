// Frames drawn into the canvas: which places a new frame draws again, that a
// repeated frame is left out, and that drawing only the changed places gives
// the same picture as drawing the whole frame.
#include "platform/DrawQueue.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "tests/platform/DrawingFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using platform::sdl::QueuedDraw;

namespace {

constexpr int W = 200, H = 100;

QueuedDraw clear() {
    return {};
}

QueuedDraw draw(Image* image, float x, float y, float w = 10, float h = 10) {
    QueuedDraw d;
    d.image = image;
    d.src = {0, 0, 10, 10};
    d.dst = {x, y, w, h};
    d.centre = {w / 2, h / 2};
    d.tint = 0xFFFFFF;
    return d;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(ChangedAreas, OnlyWhatCameWentOrMovedIsDrawnAgain) {
    // Stand-ins: the areas only compare the pointers.
    auto* a = reinterpret_cast<Image*>(0x10);
    auto* b = reinterpret_cast<Image*>(0x20);
    auto* c = reinterpret_cast<Image*>(0x30);
    const std::vector<QueuedDraw> base = {clear(), draw(a, 10, 10), draw(b, 100, 50),
                                          draw(c, 150, 20)};
    struct Case {
        const char* name;
        std::vector<QueuedDraw> after;
        // Every place that must be drawn again, and the most area allowed.
        std::vector<SDL_Rect> must_cover;
        int most_area;
    };
    const Case cases[] = {
        {"the same frame", base, {}, 0},
        {"one draw moved",
         {clear(), draw(a, 10, 10), draw(b, 104, 50), draw(c, 150, 20)},
         {{100, 50, 14, 10}},
         16 * 12},
        {"one draw came in the middle",
         {clear(), draw(a, 10, 10), draw(c, 60, 60), draw(b, 100, 50), draw(c, 150, 20)},
         {{60, 60, 10, 10}},
         12 * 12},
        {"one draw went",
         {clear(), draw(a, 10, 10), draw(c, 150, 20)},
         {{100, 50, 10, 10}},
         12 * 12},
        {"a turned draw covers its turned corners",
         {clear(), draw(a, 10, 10),
          [&] {
              QueuedDraw d = draw(b, 100, 50, 40, 4);
              d.rotation = 90;
              return d;
          }(),
          draw(c, 150, 20)},
         {{118, 32, 4, 40}, {100, 50, 10, 10}},
         60 * 60},
        {"most of the picture changed",
         {clear(), draw(a, 0, 0, 180, 90), draw(b, 100, 50), draw(c, 150, 20)},
         {{0, 0, W, H}},
         W * H},
    };
    // One buffer for every case: each call replaces what the last one left.
    std::vector<SDL_Rect> areas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdl::changedAreas(base, c.after, W, H, areas);
        int total = 0;
        for (const SDL_Rect& r : areas) {
            total += r.w * r.h;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= W && r.y + r.h <= H);
        }
        for (const SDL_Rect& need : c.must_cover) {
            bool covered = false;
            for (const SDL_Rect& r : areas)
                covered = covered || contains(r, need);
            EXPECT_TRUE(covered) << need.x << "," << need.y << " " << need.w << "x" << need.h;
        }
        EXPECT_LE(total, c.most_area);
    }
    // A frame like one before takes no new memory for its areas.
    const SDL_Rect* kept = areas.data();
    sdl::changedAreas(base, cases[0].after, W, H, areas);
    EXPECT_EQ(areas.data(), kept);
}

class CanvasTest : public HeadlessDrawing<W, H> {
protected:
    void SetUp() override {
        HeadlessDrawing::SetUp();
        setClearColor(10, 20, 30);
    }

    static std::unique_ptr<Image> block(int w, int h, std::uint32_t argb) {
        Pixmap p(w, h);
        p.fill(argb);
        return Image::create(p, 0, 0, 0, 0);
    }

    // A frame of a half-transparent backdrop, a sprite at (x, y) and a glow
    // added over it; flip()'s answer.
    bool frame(float x, float y) {
        cls();
        drawImage(*backdrop, 0, 0);
        if (stretched) {
            // A dimming of four colours stretched over the picture: a clipped
            // stretch must pick the same source pixels as the whole one.
            setScale(W / 2.0f, H / 2.0f);
            drawImage(*shade, 0, 0);
            setScale(1, 1);
        }
        setScale(-1, 1);
        drawImage(*wide, 100, 10);
        setScale(1, 1);
        drawImage(*sprite, x, y);
        // A small stretched spark the moved sprite reaches into.
        setScale(7.5f, 7.5f);
        drawImage(*shade, 66, 30);
        setScale(1, 1);
        setBlend(LIGHTBLEND);
        drawImage(*glow, x + 3, y + 3);
        setBlend(ALPHABLEND);
        screen = readScreen();
        return flip();
    }

    // The same frame drawn whole.
    Pixmap wholeFrame(float x, float y) {
        sdl::requestFullRedraw();
        frame(x, y);
        return screen;
    }

    std::unique_ptr<Image> backdrop = block(W, H, 0x80406080);
    std::unique_ptr<Image> sprite = block(12, 12, 0xC0FF8000);
    std::unique_ptr<Image> glow = block(6, 6, 0xFF202020);
    std::unique_ptr<Image> shade = [] {
        Pixmap p(2, 2);
        p.writePixel(0, 0, 0x80000000);
        p.writePixel(1, 0, 0x80FF0000);
        p.writePixel(0, 1, 0x8000FF00);
        p.writePixel(1, 1, 0x800000FF);
        return Image::create(p, 0, 0, 0, 0);
    }();
    // Drawn mirrored: a mirrored draw keeps to the clip like any other.
    std::unique_ptr<Image> wide = block(90, 80, 0x60FFFFFF);
    Pixmap screen;
    bool stretched = false;
};

TEST_F(CanvasTest, ARepeatedFrameIsLeftOutAndAMovedSpriteIsDrawnAgainOnlyWhereItWasAndIs) {
    sdl::requestFullRedraw();
    EXPECT_TRUE(frame(20, 20));
    const auto left_out = sdl::framesLeftOut();
    EXPECT_FALSE(frame(20, 20)) << "the same frame again";
    EXPECT_EQ(sdl::framesLeftOut(), left_out + 1);

    const auto pixels = sdl::pixelsRedrawn();
    EXPECT_TRUE(frame(60, 40));
    EXPECT_LT(sdl::pixelsRedrawn() - pixels, W * H / 10) << "only around the old and new place";
}

TEST_F(CanvasTest, APartlyDrawnFrameEqualsTheWholeFrame) {
    for (bool stretch : {false, true}) {
        SCOPED_TRACE(stretch ? "with a stretched draw" : "plain copies");
        stretched = stretch;
        wholeFrame(20, 20);
        frame(60, 40);
        const Pixmap partial = screen;
        const Pixmap whole = wholeFrame(60, 40);
        ASSERT_EQ(partial.width(), whole.width());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(partial.readPixel(x, y), whole.readPixel(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(CanvasTest, NewPixelsOfTheSameImageAreShown) {
    sdl::requestFullRedraw();
    frame(20, 20);
    frame(20, 20);
    Pixmap red(12, 12);
    red.fill(0xFFFF0000);
    sprite->assign(red, 0);
    EXPECT_TRUE(frame(20, 20)) << "the picture changed although every draw is the same";
    EXPECT_EQ(screen.readPixel(21, 21) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(CanvasTest, ANewRendererIsGivenTheFrameAgain) {
    sdl::requestFullRedraw();
    frame(20, 20);
    const Pixmap before = screen;
    closeGraphics();
    ASSERT_TRUE(openGraphics(W, H, 0, 60));
    EXPECT_TRUE(frame(20, 20)) << "the same draws, but on a renderer that has shown nothing";
    ASSERT_EQ(screen.width(), W);
    EXPECT_EQ(screen.readPixel(21, 21), before.readPixel(21, 21));
}

} // namespace

namespace {

// An image off screen lets its texture go and is drawn as before when it
// comes back: from its pixels, or decoded again from its file.
TEST_F(CanvasTest, AnImageNotDrawnLetsItsTextureGoAndComesBackTheSame) {
    std::unique_ptr<Image> fromFile = Image::open("incbin::assets/images/bn-exit@56x56x4.png");
    ASSERT_TRUE(fromFile);
    auto show = [&](bool withSprite) {
        sdl::requestFullRedraw();
        cls();
        drawImage(*backdrop, 0, 0);
        if (withSprite) {
            drawImage(*sprite, 20, 20);
            drawImage(*fromFile, 100, 10);
        }
        Pixmap shown = readScreen();
        flip();
        return shown;
    };
    const Pixmap before = show(true);
    ASSERT_TRUE(sprite->holdsTexture() && fromFile->holdsTexture());
    show(false);
    sdl::dropTexturesNotDrawnSince(sdl::framesHandedIn());
    EXPECT_TRUE(backdrop->holdsTexture()) << "drawn in the last frame";
    EXPECT_FALSE(sprite->holdsTexture());
    EXPECT_FALSE(fromFile->holdsTexture());
    EXPECT_FALSE(fromFile->holdsPixels());
    const Pixmap after = show(true);
    ASSERT_EQ(after.width(), before.width());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(after.readPixel(x, y), before.readPixel(x, y)) << x << "," << y;
}

} // namespace
