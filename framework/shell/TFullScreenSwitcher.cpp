/*
 * Keeps one switcher that holds the chosen window and full-screen modes and applies them. create
 * picks the modes once, and bind hooks the keyboard and the toggle event. onKeyDn and onToggle
 * choose between fullscreen_a and windowed. setMode reopens graphics, updates APP's size, centre,
 * pointer area, key state, depth and rate, then raises resize. _mode holds the mode last applied,
 * which lets windowed skip a switch to the mode already in use. p_mode is only read here, as the
 * fallback for a missing u_mode.
 */
#include "framework/shell/TFullScreenSwitcher.h"

#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/shell/DisplayModes.h"
#include "platform/Input.h"

#include <cmath>

TFullScreenSwitcher* TFullScreenSwitcher::create(std::int32_t w0, std::int32_t w1,
                                                 std::int32_t height, std::int32_t hertz,
                                                 std::int32_t depth) {
    // Later calls ignore their arguments and return the existing switcher.
    if (_single) return _single.get();
    DisplayModeChoice modes = chooseDisplayModes(platform::desktopMode(), platform::graphicsModes(),
                                                 w0, w1, height, hertz, depth);
    if (!modes.compact.exists() && !modes.wide.exists() && !modes.fullscreen.exists())
        return nullptr;
    auto s = std::make_unique<TFullScreenSwitcher>();
    s->_widewin = modes.wide.exists() ? 1 : 0;
    s->width_min = w1;
    s->width_max = w0;
    // Each window slot falls back to the other, so when only one window fits the desktop, both
    // slots hold it.
    s->win_mode = modes.wide.exists() ? modes.wide : modes.compact;
    s->win_mode_compact = modes.compact.exists() ? modes.compact : modes.wide;
    s->u_mode = modes.fullscreen;
    _single = std::move(s);
    return _single.get();
}

void TFullScreenSwitcher::destroy() {
    _single.reset();
}

void TFullScreenSwitcher::bind() {
    // Without openWindow there is no keyboard to bind to, so nothing is bound.
    if (!APP::instance) return;
    APP::keyboard->dn->bindFirst<&TFullScreenSwitcher::onKeyDn>(this, 1);
    APP::toggle_fullscreen->bind<&TFullScreenSwitcher::onToggle>(this, 1);
}

std::int32_t TFullScreenSwitcher::onKeyDn(KeyboardEvent* key, FEvent* event) {
    if (key->keyCode != KeyCode::ENTER) return 0;
    AppKeyboard* kb = APP::keyboard;
    const std::int32_t lctrl = kb->IsDown(KeyCode::L_CONTROL),
                       rctrl = kb->IsDown(KeyCode::R_CONTROL);
    const std::int32_t lalt = kb->IsDown(KeyCode::L_ALT), ralt = kb->IsDown(KeyCode::R_ALT);
    // Ctrl+Alt+Enter swaps wide and compact. Alt+Enter in a window goes full screen, and in full
    // screen returns to the kind of window last used.
    if (lalt || ralt) {
        if (lctrl || rctrl) {
            windowed(_widewin ? 1 : 0);
        } else if (APP::depth == 0) {
            fullscreen_a();
        } else {
            windowed(_widewin ? 0 : 1);
        }
        // No later handler sees this Enter.
        event->break_();
    }
    // A mode change clears the key table; the modifiers of the combination
    // are still held.
    kb->down_array[KeyCode::L_CONTROL] = lctrl;
    kb->down_array[KeyCode::R_CONTROL] = rctrl;
    kb->down_array[KeyCode::L_ALT] = lalt;
    kb->down_array[KeyCode::R_ALT] = ralt;
    return 0;
}

std::int32_t TFullScreenSwitcher::onToggle(ObjectFree*, FEvent*) {
    // The same choice Alt+Enter makes, without the key checks.
    if (APP::depth != 0)
        windowed(_widewin ? 0 : 1);
    else
        fullscreen_a();
    return 0;
}

void TFullScreenSwitcher::fullscreen_a() {
    // fullscreen_a prefers u_mode and fullscreen_b prefers p_mode, and each falls back to the
    // other.
    _mode = u_mode.exists() ? u_mode : p_mode;
    setMode();
}

void TFullScreenSwitcher::fullscreen_b() {
    _mode = p_mode.exists() ? p_mode : u_mode;
    setMode();
}

void TFullScreenSwitcher::windowed(std::int32_t compact) {
    TGraphicsMode chosen;
    if (compact) {
        _widewin = 0;
        // When the compact window is already applied, nothing reopens, but _widewin is still
        // updated.
        if (_mode == win_mode_compact && _mode.exists()) return;
        chosen = win_mode_compact;
    } else {
        _widewin = 1;
        if (_mode == win_mode && _mode.exists()) return;
        chosen = win_mode;
    }
    // Fallback order is the requested window, then compact, then wide. If none exists, _mode
    // becomes the full-screen mode without setMode being called.
    if (!chosen.exists()) chosen = win_mode_compact;
    if (!chosen.exists()) chosen = win_mode;
    if (chosen.exists()) {
        _mode = chosen;
        setMode();
    } else {
        _mode = u_mode.exists() ? u_mode : p_mode;
    }
}

void TFullScreenSwitcher::setMode() {
    if (!_mode.exists()) return;
    // Going from 800 x 600 to 1024 x 768 gives dx 112 and dy 84, so a pointer at (400, 300) moves
    // to (512, 384), still at the centre.
    const std::int32_t dx = (_mode.width - APP::width) / 2;
    const std::int32_t dy = (_mode.height - APP::height) / 2;
    platform::openGraphics(_mode.width, _mode.height, _mode.depth, _mode.hertz);
    // The pointer keeps its place relative to the centre of the screen.
    if ((dx || dy) && APP::mouse && APP::mouse->_is_inside)
        platform::movePointer(static_cast<int>(APP::mouse->x) + dx,
                              static_cast<int>(APP::mouse->y) + dy);
    // Without an application, only the graphics and the pointer change.
    if (!APP::instance) return;
    APP::root->pos(std::floor(_mode.width * 0.5f), std::floor(_mode.height * 0.5f));
    APP::width = _mode.width;
    APP::height = _mode.height;
    // The pointer judges "inside" by the back buffer it now points into.
    APP::mouse->setArea(static_cast<float>(_mode.width), static_cast<float>(_mode.height));
    // A key let go while the display changes may never be reported: forget
    // every held key so that none stays stuck down.
    APP::keyboard->Reset();
    APP::center_x = _mode.width * 0.5f;
    APP::center_y = _mode.height * 0.5f;
    APP::depth = _mode.depth;
    // The rate is read back from the graphics layer rather than taken from _mode.
    APP::hertz = platform::graphicsHertz();
    // resize is raised last, so its handlers see the new size, centre and depth.
    APP::resize->raise(APP::instance);
}
