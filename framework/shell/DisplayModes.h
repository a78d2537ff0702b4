#pragma once

#include "platform/Graphics.h"

#include <vector>

using platform::TGraphicsMode;

// The three display modes the game can use on a desktop: a compact and a
// wide window and one full-screen mode (each possibly missing).
struct DisplayModeChoice {
    TGraphicsMode compact;
    TGraphicsMode wide;
    TGraphicsMode fullscreen;
};

// Chooses the modes for the widths w0 (wide) and w1 (compact), a height,
// refresh rate and full-screen depth from the desktop size and the display's
// modes, in the order the system lists them.
DisplayModeChoice chooseDisplayModes(const TGraphicsMode& desktop,
                                     const std::vector<TGraphicsMode>& modes, int w0, int w1,
                                     int height, int hertz, int depth);
