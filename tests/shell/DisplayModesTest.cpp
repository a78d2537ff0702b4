/*
 * Checks chooseDisplayModes, which picks a compact window, a wide window and a full-screen mode
 * from a desktop mode and the modes it offers. The results show 1366 and 1024 as the two window
 * widths and 768 as the line count. The same trailing arguments go into every call, so only the
 * desktop and the mode list change from case to case. The last test covers TDeltaTime's
 * millisecond frame delta.
 */
#include "framework/shell/DisplayModes.h"
#include "framework/shell/TDeltaTime.h"

#include <gtest/gtest.h>

namespace {

TGraphicsMode mode(int w, int h, int d, int hz) {
    return {w, h, d, hz};
}

TEST(DisplayModes, WindowsFromTheDesktopSize) {
    struct Case {
        TGraphicsMode desktop;
        bool compact, wide;
    };
    const Case cases[] = {
        {mode(1920, 1080, 32, 60), true, true},
        {mode(1366, 800, 32, 60), true, false}, // exactly 1366 wide: compact only
        {mode(1367, 769, 32, 60), true, true},
        {mode(1280, 1024, 32, 60), true, false},
        {mode(1024, 768, 32, 60), false, false}, // not larger than 1024 x 768
        {mode(1600, 768, 32, 60), false, false}, // height must be larger than 768
        {mode(0, 0, 0, 0), false, false},
    };
    for (const Case& c : cases) {
        // With an empty mode list only the desktop size decides. For example, a 1366 x 800 desktop
        // is larger than 1024 x 768 and so fits the compact window, but it is not wider than 1366,
        // so there is no wide window.
        DisplayModeChoice m = chooseDisplayModes(c.desktop, {}, 1366, 1024, 768, 60, 32);
        EXPECT_EQ(m.compact.exists(), c.compact) << c.desktop.width << "x" << c.desktop.height;
        EXPECT_EQ(m.wide.exists(), c.wide) << c.desktop.width << "x" << c.desktop.height;
        if (c.compact) {
            // Windows carry depth 0 and the requested refresh rate, whatever the desktop's own
            // depth is.
            EXPECT_EQ(m.compact, mode(1024, 768, 0, 60));
        }
        if (c.wide) {
            EXPECT_EQ(m.wide, mode(1366, 768, 0, 60));
        }
    }
}

TEST(DisplayModes, FullScreenModeChoice) {
    struct Case {
        const char* what;
        std::vector<TGraphicsMode> modes;
        TGraphicsMode expected;
    };
    const Case cases[] = {
        {"last of equally good modes wins",
         {mode(1366, 768, 32, 60), mode(1280, 768, 32, 60)},
         mode(1280, 768, 32, 60)},
        {"nearest refresh rate",
         {mode(1366, 768, 32, 75), mode(1280, 768, 32, 59), mode(1024, 768, 32, 85)},
         mode(1280, 768, 32, 59)},
        {"wrong height, depth or too wide never qualify",
         {mode(1366, 720, 32, 60), mode(1366, 768, 16, 60), mode(1920, 768, 32, 60)},
         TGraphicsMode{}},
        {"more than the refresh rate away never qualifies",
         {mode(1024, 768, 32, 121)},
         TGraphicsMode{}},
        {"exactly the refresh rate away qualifies",
         {mode(1024, 768, 32, 120)},
         mode(1024, 768, 32, 120)},
        {"no modes", {}, TGraphicsMode{}},
    };
    for (const Case& c : cases) {
        DisplayModeChoice m =
            chooseDisplayModes(mode(1024, 768, 32, 60), c.modes, 1366, 1024, 768, 60, 32);
        EXPECT_EQ(m.fullscreen, c.expected) << c.what;
    }
}

TEST(TDeltaTime, TwoUpdatesWithinAMillisecondGiveZero) {
    TDeltaTime dt;
    dt.update();
    // Retry in the rare case the clock ticked between the two calls.
    for (int i = 0; i < 100; ++i) {
        // An unchanged _start after update() means no millisecond passed between the two calls, so
        // dt_ms must be 0; the loop retries until that happens.
        std::int32_t start = dt._start;
        dt.update();
        if (dt._start == start) break;
    }
    EXPECT_EQ(dt.dt_ms, 0);
    // Moving the start back 40 ms makes delta() at least 40. Because update() still reports at
    // least 40 afterwards, delta() evidently reads the elapsed time without restarting it.
    dt._start -= 40;
    EXPECT_GE(dt.delta(), 40);
    EXPECT_GE(dt.update().dt_ms, 40);
}

} // namespace
