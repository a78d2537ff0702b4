/*
 * Picks the opening display mode and window size from stored preferences, reading the switcher's
 * modes and the desktop without changing them.
 */
#include "framework/shell/StartMode.h"

#include "framework/shell/TFullScreenSwitcher.h"

platform::TGraphicsMode startMode(const TFullScreenSwitcher& switcher, bool fullscreen,
                                  bool widewin) {
    const TGraphicsMode& full = switcher.u_mode;
    // Full screen is requested at depth 32 and windows at depth 0, both at 60 Hz, whatever depth
    // and rate the switcher's modes hold.
    if (fullscreen && full.exists()) return {full.width, full.height, 32, 60};
    const TGraphicsMode& window = widewin ? switcher.win_mode : switcher.win_mode_compact;
    if (window.exists()) return {window.width, window.height, 0, 60};
    if (full.exists()) return {full.width, full.height, 32, 60};
    return {};
}

WindowSize startWindowSize(const WindowSize& stored, const platform::TGraphicsMode& desktop) {
    const bool small =
        stored.width < platform::kMinWindowWidth || stored.height < platform::kMinWindowHeight;
    // No screen is this large; the desktop limits it further when known.
    constexpr int kLargest = 16384;
    // A stored 3000 x 2000 on a 1920 x 1080 desktop is too large and gives 0 x 0. When the desktop
    // size is unknown, only the 16384 limit applies.
    const bool large =
        stored.width > kLargest || stored.height > kLargest ||
        (desktop.exists() && (stored.width > desktop.width || stored.height > desktop.height));
    if (small || large) return {};
    return stored;
}
