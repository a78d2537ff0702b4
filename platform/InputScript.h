#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Scripted input for tests and reviews: one event per line,
//     <frame> <command> [arguments]
// where frame counts pumped frames from 1 (at most 1000000000). Commands:
//     move X Y          pointer to (X, Y) in back-buffer pixels (within
//                        +-100000)
//     down BUTTON       press left | right | middle
//     up BUTTON         release it
//     click BUTTON      press now, release on the next frame
//     wheel STEPS       turn the wheel (negative: towards the user; at most
//                        1000 steps a line)
//     keydown KEY       KEY is a name, a digit 0..9 (that digit's key) or a
//                        virtual-key number of two or more digits
//     keyup KEY         (Enter, Esc, Space, Tab, Backspace, Left, Up, Right,
//     key KEY            Down, Home, End, PageUp, PageDown, Delete, Insert,
//                        LCtrl, RCtrl, LAlt, RAlt, LShift, RShift, F1..F12,
//                        A..Z, 0..9); "key" presses now, releases next frame
//     text TEXT         types the rest of the line as characters
//     quit              asks the game to close, as closing the window does
// Blank lines and lines starting with '#' are ignored.
namespace platform {

struct ScriptedEvent {
    enum class Kind { Move, Down, Up, Wheel, KeyDown, KeyUp, Text, Quit };
    std::int64_t frame = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;
    std::int32_t value = 0; // button (1..3), wheel steps or virtual key
    std::string text;
};

// Parses a script; false with a message naming the line on error.
bool parseInputScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string* error);
// The virtual-key code of a key name or number; 0 when unknown.
std::int32_t keyCodeFromName(const std::string& name);

} // namespace platform
