// The mode the game opens with on desktops of different sizes, with the
// display faked at the graphics layer.
#include "framework/shell/StartMode.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::TGraphicsMode;

TEST(StartMode, FallsBackToWhatTheDesktopOffers) {
    // Both 768-line modes are equally good for full screen, and the last one wins, which is why
    // full screen expects 1024 and not 1366.
    const std::vector<TGraphicsMode> all768 = {{1366, 768, 32, 60}, {1024, 768, 32, 60}};
    struct Case {
        const char* what;
        TGraphicsMode desktop;
        std::vector<TGraphicsMode> modes;
        bool fullscreen, widewin;
        TGraphicsMode expected;
    };
    const Case cases[] = {
        {"large desktop, wide window",
         {1920, 1080, 32, 60},
         all768,
         false,
         true,
         {1366, 768, 0, 60}},
        {"large desktop, compact window",
         {1920, 1080, 32, 60},
         all768,
         false,
         false,
         {1024, 768, 0, 60}},
        {"large desktop, full screen",
         {1920, 1080, 32, 60},
         all768,
         true,
         true,
         {1024, 768, 32, 60}},
        {"1366-wide desktop: the wide window is the compact one",
         {1366, 800, 32, 60},
         all768,
         false,
         true,
         {1024, 768, 0, 60}},
        {"1024 x 768 screen: no window fits, full screen instead",
         {1024, 768, 32, 60},
         {{1024, 768, 32, 60}},
         false,
         true,
         {1024, 768, 32, 60}},
        {"full screen wanted but missing: the window",
         {1920, 1080, 32, 60},
         {{1920, 1080, 32, 60}},
         true,
         true,
         {1366, 768, 0, 60}},
        {"full screen wanted but missing on a 1366-wide desktop",
         {1366, 800, 32, 60},
         {},
         true,
         true,
         {1024, 768, 0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case destroys the switcher before create, so the new one is built from the desktop
        // faked just before it.
        TFullScreenSwitcher::destroy();
        platform::setVirtualDesktop(c.desktop, c.modes);
        TFullScreenSwitcher* switcher = TFullScreenSwitcher::create(1366, 1024, 768, 60, 32);
        ASSERT_NE(switcher, nullptr);
        // startMode falls back in both directions. A full screen with no 768-line mode gives the
        // wanted window, and a desktop too small for any window gives full screen. On a 1366-wide
        // desktop the wanted wide window also becomes the compact one.
        EXPECT_EQ(startMode(*switcher, c.fullscreen, c.widewin), c.expected);
    }
    // A 1024 x 768 screen without a 768-line full-screen mode has nothing.
    TFullScreenSwitcher::destroy();
    // A 1024 x 768 desktop fits no window, and its only 768-line mode has depth 16 rather than 32,
    // so there is no choice at all and create returns nullptr.
    platform::setVirtualDesktop({1024, 768, 32, 60}, {{1024, 768, 16, 60}});
    EXPECT_EQ(TFullScreenSwitcher::create(1366, 1024, 768, 60, 32), nullptr);

    // Leaves a large desktop with the usual 768-line modes behind for later tests in the same
    // process.
    TFullScreenSwitcher::destroy();
    platform::setVirtualDesktop({1920, 1080, 32, 60},
                                {{1920, 1080, 32, 60}, {1024, 768, 32, 60}, {1366, 768, 32, 60}});
}

// startWindowSize keeps a stored size only if it is at least 512 x 384 and no larger than the
// desktop; otherwise it returns an empty WindowSize. For example, 511 x 768 fails on width, and
// 1366 x 1200 fails on height against 1080.
TEST(StartMode, StoredWindowSizeIsUsedOnlyWhenItFits) {
    const TGraphicsMode desktop{1920, 1080, 32, 60};
    struct Case {
        const char* what;
        WindowSize stored;
        TGraphicsMode desktop;
        WindowSize expected;
    };
    const Case cases[] = {
        {"enlarged", {1600, 1000}, desktop, {1600, 1000}},
        {"the whole desktop", {1920, 1080}, desktop, {1920, 1080}},
        {"the smallest window", {512, 384}, desktop, {512, 384}},
        {"never stored", {0, 0}, desktop, {}},
        {"negative", {-1366, 768}, desktop, {}},
        {"too small to use", {511, 768}, desktop, {}},
        {"larger than the desktop", {1366, 1200}, desktop, {}},
        {"absurdly large", {2000000000, 2000000000}, desktop, {}},
        {"desktop size unknown", {3000, 2000}, TGraphicsMode{}, {3000, 2000}},
        {"desktop size unknown, absurdly large", {100000, 800}, TGraphicsMode{}, {}},
    };
    // With the desktop size unknown, 3000 x 2000 is still kept while 100000 x 800 is refused, so
    // some upper limit applies even without a desktop to compare against.
    for (const Case& c : cases)
        EXPECT_EQ(startWindowSize(c.stored, c.desktop), c.expected) << c.what;
}

} // namespace
