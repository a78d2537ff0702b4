#pragma once

#include <cstdint>
#include <string>

// System events, pointer and buttons. Keys carry the virtual-key codes the
// game uses everywhere (13 Enter, 27 Esc, 162/163 Ctrl, ...).
namespace platform {

enum class SystemEventType {
    MouseEnter,
    MouseLeave,
    Suspend, // the window lost focus
    Resume,  // the window got focus back
    KeyDown,
    KeyRepeat,
    KeyUp,
    Char, // a typed character (code point)
    Other,
};

struct SystemEvent {
    SystemEventType type = SystemEventType::Other;
    std::int32_t key = 0;       // virtual-key code for key events
    std::int32_t character = 0; // code point for Char
    float x = 0, y = 0;         // pointer position for MouseEnter / MouseLeave
};

// Moves the system's pending events into the queue read by pollEvent and
// updates the pointer and button state. Scripted input stamped with the
// current frame is injected first, through the same path.
void pumpEvents();
bool pollEvent(SystemEvent& event);
// The close request (window closed, SIGTERM), read and cleared.
bool takeQuitRequest();
// Milliseconds since the player last moved the pointer, pressed a button,
// turned the wheel or typed (since the start when they never did).
std::int64_t millisSinceInput();
// Asks for a close request as if the window had been closed.
void requestQuit();

// Pointer position in back-buffer pixels, as of the last pumpEvents.
float pointerX();
float pointerY();
// Buttons 1 left, 2 right, 3 middle.
bool buttonDown(int button);
// Wheel steps since the last call.
int takeWheel();
// Forgets every button press (no button stays stuck down).
void flushMouse();
void movePointer(int x, int y);

// Maps an SDL keycode to the game's virtual-key code (0 when unknown). Keyed
// by SDL_Keycode values, kept here so the table can be tested.
std::int32_t virtualKeyFromSdl(std::int32_t sdlKeycode);
std::int32_t sdlFromVirtualKey(std::int32_t virtualKey);
// The same table by the system's key names ("Return", "Left Ctrl", ...).
std::int32_t virtualKeyFromKeyName(const std::string& name);
std::string keyNameFromVirtualKey(std::int32_t virtualKey);

// Scripted input: a text file of frame-stamped events (see InputScript.h).
bool loadInputScript(const std::string& path, std::string* error = nullptr);
// The same for the text of a script.
bool setInputScript(const std::string& text, std::string* error = nullptr);
// How many of the script's events have been fed in so far, and how many it has.
std::int64_t scriptedEventsFed();
std::int64_t scriptedEventsTotal();
// Frames pumped so far (the script's clock).
std::int64_t pumpedFrames();

} // namespace platform
