#pragma once

#include "framework/pools/ObjectFree.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <memory>

using platform::TGraphicsMode;

class FEvent;
class KeyboardEvent;

// Chooses the display modes (one full-screen mode, a wide and a compact
// window) and switches between them: Alt+Enter toggles full screen,
// Ctrl+Alt+Enter switches between the wide and the compact window.
class TFullScreenSwitcher : public ObjectFree {
public:
    // The single switcher, made from the desktop and its modes; nullptr when
    // no mode at all is usable. Later calls return the existing one.
    static TFullScreenSwitcher* create(std::int32_t w0, std::int32_t w1, std::int32_t height,
                                       std::int32_t hertz, std::int32_t depth);
    static TFullScreenSwitcher* current() { return _single.get(); }
    // Forgets the single switcher (tests start over with another desktop).
    static void destroy();

    void bind();
    std::int32_t onKeyDn(KeyboardEvent* key, FEvent* event);
    std::int32_t onToggle(ObjectFree* sender, FEvent* event);
    void fullscreen_a();
    void fullscreen_b();
    void windowed(std::int32_t compact);
    std::int32_t IsWindowWide() const { return 0; }
    void setMode();

    TGraphicsMode win_mode;
    TGraphicsMode win_mode_compact;
    std::int32_t width_min = 0;
    std::int32_t width_max = 0;
    TGraphicsMode p_mode;
    TGraphicsMode u_mode;
    TGraphicsMode _mode;
    std::int32_t _widewin = 0;

private:
    static inline std::unique_ptr<TFullScreenSwitcher> _single;
};
