// A window of any size shows the back buffer scaled with letterboxing, and
// the pointer maps from the window to the back buffer.
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/SdlState.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class WindowSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setHeadless(true);
        ASSERT_TRUE(initVideo());
        setWindowSize(0, 0);
        ASSERT_TRUE(openGraphics(1024, 768, 0, 60));
    }
    void TearDown() override { setWindowSize(0, 0); }

    // The pointer after the system reports it at a window position.
    static void pointerAt(int wx, int wy, float& x, float& y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(sdl::window());
        e.motion.x = wx, e.motion.y = wy;
        SDL_PushEvent(&e);
        pumpEvents();
        x = pointerX(), y = pointerY();
    }
};

TEST_F(WindowSizeTest, PointerMapsThroughTheScaledAndLetterboxedWindow) {
    struct Case {
        const char* what;
        int window_w, window_h;
        int wx, wy;
        float x, y;
    };
    const Case cases[] = {
        {"back buffer size", 1024, 768, 1000, 700, 1000, 700},
        {"twice the size", 2048, 1536, 2000, 1400, 1000, 700},
        {"wider: bars left and right", 2048, 768, 512 + 1000, 700, 1000, 700},
        {"in the left bar", 2048, 768, 100, 700, -412, 700},
        {"taller: bars above and below", 1024, 1024, 1000, 128 + 700, 1000, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWindowSize(c.window_w, c.window_h);
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl::window(), &w, &h);
        EXPECT_EQ(w, c.window_w);
        EXPECT_EQ(h, c.window_h);
        float x = 0, y = 0;
        pointerAt(c.wx, c.wy, x, y);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

TEST_F(WindowSizeTest, BackBufferKeepsItsSizeInALargerWindow) {
    setWindowSize(2048, 1536);
    setClearColor(0, 0, 0);
    cls();
    Pixmap dot(1, 1);
    dot.fill(0xFFFF0000);
    auto image = Image::create(dot, 0, 0, 0, 0);
    drawImage(*image, 1023, 767);
    Pixmap screen = readScreen();
    ASSERT_EQ(screen.width(), 1024);
    ASSERT_EQ(screen.height(), 768);
    EXPECT_EQ(screen.readPixel(1023, 767) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(screen.readPixel(1022, 766) & 0xFFFFFF, 0u);
}

// The window keeps the size the player gave it through display changes; a
// back buffer of another shape gets that shape at the same height.
TEST_F(WindowSizeTest, WindowKeepsItsSizeThroughModeChanges) {
    setWindowSize(2048, 1536);
    ASSERT_TRUE(openGraphics(1366, 768, 0, 60));
    int w = 0, h = 0;
    windowSize(w, h);
    EXPECT_EQ(w, 2732);
    EXPECT_EQ(h, 1536);
    ASSERT_TRUE(openGraphics(1024, 768, 0, 60));
    windowSize(w, h);
    EXPECT_EQ(w, 2048);
    EXPECT_EQ(h, 1536);
    setWindowSize(0, 0); // back to the back buffer's size
    windowSize(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

} // namespace
