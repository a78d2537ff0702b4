/*
 * Names key codes as int32 compile-time constants grouped by kind. Several groups give two names
 * to one code, so those names are aliases, not separate keys.
 */
#pragma once

#include <cstdint>

// Virtual-key codes of the keys the game knows.
struct KeyCode {
    // The letters equal the ASCII codes of uppercase 'A' to 'Z', so KeyCode::A == 'A' holds.
    static constexpr std::int32_t A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72,
                                  I = 73, J = 74, K = 75, L = 76, M = 77, N = 78, O = 79, P = 80,
                                  Q = 81, R = 82, S = 83, T = 84, U = 85, V = 86, W = 87, X = 88,
                                  Y = 89, Z = 90;
    // The top-row digits equal ASCII '0' to '9'. The number pad digits below use 96 to 105
    // instead, so a digit test must check both ranges.
    static constexpr std::int32_t C0 = 48, C1 = 49, C2 = 50, C3 = 51, C4 = 52, C5 = 53, C6 = 54,
                                  C7 = 55, C8 = 56, C9 = 57;
    static constexpr std::int32_t NUM_0 = 96, NUM_1 = 97, NUM_2 = 98, NUM_3 = 99, NUM_4 = 100,
                                  NUM_5 = 101, NUM_6 = 102, NUM_7 = 103, NUM_8 = 104, NUM_9 = 105;
    static constexpr std::int32_t F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117,
                                  F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123,
                                  F13 = 124, F14 = 125, F15 = 126;
    static constexpr std::int32_t NUM_MUL = 106, NUM_ADD = 107, NUM_SUB = 109, NUM_COMMA = 110,
                                  NUM_DIV = 111;
    // Pairs share a code: COLON and SEMICOLON are both 186, and ADD and EQUALS are both 187. Both
    // names of a pair cannot be case labels in one switch, and a handler cannot tell them apart.
    static constexpr std::int32_t COLON = 186, SEMICOLON = 186, EQUALS = 187, ADD = 187,
                                  COMMA = 188, LESS = 188, UNDERSCORE = 189, SUB = 189, DOT = 190,
                                  GREAT = 190, QUESTION_MARK = 191, SLASH = 191, TILDE = 192,
                                  OPEN_BRACKET = 219, BACKWARD_SLASH = 220, BAR = 220,
                                  CLOSED_BRACKET = 221, QUOTES = 222, MOUSE = 223;
    // More aliases: ESC and ESCAPE are both 27, and PAUSE and BREAK are both 19.
    static constexpr std::int32_t BACKSPACE = 8, TAB = 9, CLEAR = 12, MIDDLE = 12, ENTER = 13,
                                  PAUSE = 19, BREAK = 19, CAPS_LOCK = 20, ESC = 27, ESCAPE = 27,
                                  SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END_ = 35, HOME = 36,
                                  LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45,
                                  DELETE_ = 46, HELP = 47, WIN_LEFT = 91, WIN_RIGHT = 92,
                                  WIN_MENU = 93, NUM_LOCK = 144, SCROLL_LOCK = 145;
    // Left and right modifiers have separate codes, so "either Shift" means testing both 160 and
    // 161.
    static constexpr std::int32_t L_SHIFT = 160, LSHIFT = 160, R_SHIFT = 161, RSHIFT = 161,
                                  L_CONTROL = 162, R_CONTROL = 163, L_ALT = 164, R_ALT = 165;
    static constexpr std::int32_t NAV_BACK = 166, NAV_FWD = 167, NAV_REFRESH = 168, NAV_STOP = 169,
                                  SEARCH = 170, VOLUME_MUTE = 173, VOLUME_DN = 174, VOLUME_UP = 175,
                                  NEXT_TRACK = 176, PREV_TRACK = 177, STOP_TRACK = 178,
                                  PLAY_TRACK = 179;
};
