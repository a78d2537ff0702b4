#include "framework/shell/DisplayModes.h"

#include <cstdlib>

DisplayModeChoice chooseDisplayModes(const TGraphicsMode& desktop,
                                     const std::vector<TGraphicsMode>& modes, int w0, int w1,
                                     int height, int hertz, int depth) {
    DisplayModeChoice choice;
    // A window must fit strictly inside the desktop.
    if (desktop.width > w1 && desktop.height > height) {
        choice.compact = {w1, height, 0, hertz};
        if (desktop.width > w0) choice.wide = {w0, height, 0, hertz};
    }
    // Full screen: the mode of the right height and depth, not wider than the
    // wide window, whose refresh rate is nearest; the last of equally near
    // modes wins and modes more than `hertz` away never qualify.
    int best = hertz;
    for (const TGraphicsMode& m : modes) {
        if (m.height != height || m.depth != depth || m.width > w0) continue;
        int diff = std::abs(m.hertz - hertz);
        if (diff <= best) {
            best = diff;
            choice.fullscreen = m;
        }
    }
    return choice;
}
