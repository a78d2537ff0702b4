#include "framework/shell/StartMode.h"

#include "framework/shell/TFullScreenSwitcher.h"

platform::TGraphicsMode startMode(const TFullScreenSwitcher& switcher, bool fullscreen,
                                  bool widewin) {
    const TGraphicsMode& full = switcher.u_mode;
    if (fullscreen && full.exists()) return {full.width, full.height, 32, 60};
    const TGraphicsMode& window = widewin ? switcher.win_mode : switcher.win_mode_compact;
    if (window.exists()) return {window.width, window.height, 0, 60};
    if (full.exists()) return {full.width, full.height, 32, 60};
    return {};
}
