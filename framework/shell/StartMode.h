#pragma once

#include "platform/Graphics.h"

class TFullScreenSwitcher;

// The display mode the game opens with, from the stored preferences: full
// screen when it is wanted and available; otherwise the preferred window
// (the switcher already stands the other window in for a missing one);
// otherwise full screen after all. Empty when the switcher has no mode.
platform::TGraphicsMode startMode(const TFullScreenSwitcher& switcher, bool fullscreen,
                                  bool widewin);

// A window size as the settings keep it; 0 x 0 stands for the back buffer's.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The stored window size when it is usable on this desktop: no smaller than
// the smallest window and no larger than the desktop (when its size is
// known). Anything else (a hand-edited or foreign value, a desktop that has
// shrunk) gives 0 x 0, the back buffer's size.
WindowSize startWindowSize(const WindowSize& stored, const platform::TGraphicsMode& desktop);
