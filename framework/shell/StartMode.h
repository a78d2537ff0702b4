#pragma once

#include "platform/Graphics.h"

class TFullScreenSwitcher;

// The display mode the game opens with, from the stored preferences: full
// screen when it is wanted and available; otherwise the preferred window
// (the switcher already stands the other window in for a missing one);
// otherwise full screen after all. Empty when the switcher has no mode.
platform::TGraphicsMode startMode(const TFullScreenSwitcher& switcher, bool fullscreen,
                                  bool widewin);
