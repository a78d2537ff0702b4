/*
 * Builds, once, a table from SDL keycodes to the game's virtual-key codes, and derives the reverse
 * table from it. Lookups work in both directions and by SDL key name. A key added to sdlToVirtual
 * therefore appears in both directions. Unknown values give 0 one way and SDLK_UNKNOWN the other.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <unordered_map>

namespace platform {

namespace {

// SDL keycodes of the keys the game knows, with their virtual-key codes.
const std::unordered_map<std::int32_t, std::int32_t>& sdlToVirtual() {
    // The lambda runs once, on the first call, under C++'s initialisation of function-local
    // statics. The loops rely on each run of SDL keycodes being consecutive: SDLK_c gives 67, F12
    // gives 123, and keypad 9 gives 105.
    static const std::unordered_map<std::int32_t, std::int32_t> table = [] {
        std::unordered_map<std::int32_t, std::int32_t> t;
        for (int i = 0; i < 26; ++i)
            t[SDLK_a + i] = 65 + i;
        for (int i = 0; i < 10; ++i)
            t[SDLK_0 + i] = 48 + i;
        for (int i = 0; i < 12; ++i)
            t[SDLK_F1 + i] = 112 + i;
        t[SDLK_F13] = 124, t[SDLK_F14] = 125, t[SDLK_F15] = 126;
        t[SDLK_KP_0] = 96;
        for (int i = 0; i < 9; ++i)
            t[SDLK_KP_1 + i] = 97 + i;
        t[SDLK_KP_MULTIPLY] = 106, t[SDLK_KP_PLUS] = 107, t[SDLK_KP_MINUS] = 109;
        // Keypad Enter shares 13 with Return, so two SDL keys map to one virtual key.
        t[SDLK_KP_PERIOD] = 110, t[SDLK_KP_DIVIDE] = 111, t[SDLK_KP_ENTER] = 13;
        t[SDLK_SEMICOLON] = 186, t[SDLK_EQUALS] = 187, t[SDLK_COMMA] = 188, t[SDLK_MINUS] = 189;
        t[SDLK_PERIOD] = 190, t[SDLK_SLASH] = 191, t[SDLK_BACKQUOTE] = 192;
        t[SDLK_LEFTBRACKET] = 219, t[SDLK_BACKSLASH] = 220, t[SDLK_RIGHTBRACKET] = 221;
        t[SDLK_QUOTE] = 222;
        t[SDLK_BACKSPACE] = 8, t[SDLK_TAB] = 9, t[SDLK_CLEAR] = 12, t[SDLK_RETURN] = 13;
        t[SDLK_PAUSE] = 19, t[SDLK_CAPSLOCK] = 20, t[SDLK_ESCAPE] = 27, t[SDLK_SPACE] = 32;
        t[SDLK_PAGEUP] = 33, t[SDLK_PAGEDOWN] = 34, t[SDLK_END] = 35, t[SDLK_HOME] = 36;
        t[SDLK_LEFT] = 37, t[SDLK_UP] = 38, t[SDLK_RIGHT] = 39, t[SDLK_DOWN] = 40;
        t[SDLK_INSERT] = 45, t[SDLK_DELETE] = 46, t[SDLK_HELP] = 47;
        t[SDLK_LGUI] = 91, t[SDLK_RGUI] = 92, t[SDLK_APPLICATION] = 93;
        t[SDLK_NUMLOCKCLEAR] = 144, t[SDLK_SCROLLLOCK] = 145;
        t[SDLK_LSHIFT] = 160, t[SDLK_RSHIFT] = 161, t[SDLK_LCTRL] = 162, t[SDLK_RCTRL] = 163;
        t[SDLK_LALT] = 164, t[SDLK_RALT] = 165;
        t[SDLK_AC_BACK] = 166, t[SDLK_AC_FORWARD] = 167, t[SDLK_AC_REFRESH] = 168;
        t[SDLK_AC_STOP] = 169, t[SDLK_AC_SEARCH] = 170;
        t[SDLK_MUTE] = 173, t[SDLK_VOLUMEDOWN] = 174, t[SDLK_VOLUMEUP] = 175;
        t[SDLK_AUDIONEXT] = 176, t[SDLK_AUDIOPREV] = 177, t[SDLK_AUDIOSTOP] = 178;
        t[SDLK_AUDIOPLAY] = 179;
        return t;
    }();
    return table;
}

const std::unordered_map<std::int32_t, std::int32_t>& virtualToSdl() {
    static const std::unordered_map<std::int32_t, std::int32_t> table = [] {
        std::unordered_map<std::int32_t, std::int32_t> t;
        // The iteration order of an unordered_map is unspecified. Without the skip, which Enter
        // key 13 maps back to would depend on hash order.
        for (auto [sdl, vk] : sdlToVirtual()) {
            // Enter has two keys; the main one stands for it.
            if (vk == 13 && sdl != SDLK_RETURN) continue;
            t[vk] = sdl;
        }
        return t;
    }();
    return table;
}

} // namespace

std::int32_t virtualKeyFromSdl(std::int32_t sdlKeycode) {
    auto it = sdlToVirtual().find(sdlKeycode);
    return it == sdlToVirtual().end() ? 0 : it->second;
}

std::int32_t sdlFromVirtualKey(std::int32_t virtualKey) {
    auto it = virtualToSdl().find(virtualKey);
    return it == virtualToSdl().end() ? SDLK_UNKNOWN : it->second;
}

// SDL gives SDLK_UNKNOWN for a name it does not know, and that keycode is not in the table, so the
// result is 0.
std::int32_t virtualKeyFromKeyName(const std::string& name) {
    return virtualKeyFromSdl(SDL_GetKeyFromName(name.c_str()));
}

// A virtual key with no SDL keycode gives SDLK_UNKNOWN here. SDL's name is copied into a
// std::string at once: 162 gives SDLK_LCTRL, whose name is "Left Ctrl".
std::string keyNameFromVirtualKey(std::int32_t virtualKey) {
    return SDL_GetKeyName(sdlFromVirtualKey(virtualKey));
}

} // namespace platform
