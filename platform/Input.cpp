#include "platform/Input.h"

#include "platform/DrawQueue.h"

#include "platform/Files.h"
#include "platform/InputScript.h"
#include "platform/SdlState.h"
#include "platform/System.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <string_view>

namespace platform {

namespace {

struct InputState {
    std::deque<SystemEvent> queue;
    bool quit = false;
    float x = 0, y = 0;
    bool down[3] = {false, false, false};
    // A press seen since the last pump counts as down for one frame even
    // when the release arrived in the same frame, so no click is lost.
    bool latched[3] = {false, false, false};
    // A press that came in the same frame as a move of the pointer: the
    // game sees it on the next frame, once the pointer is over its target
    // (a quick tap right after a move would otherwise miss the button).
    bool deferred[3] = {false, false, false};
    bool moved = false;
    int wheel = 0;
    std::vector<ScriptedEvent> script;
    std::size_t script_next = 0;
    std::int64_t frame = 0;
    bool inside = false; // the pointer is over the window
    bool scripted_enter = false;
    Uint64 last_input = 0;
};

InputState& input() {
    static InputState s;
    return s;
}

Uint32 windowId() {
    SDL_Window* w = sdl::window();
    return w ? SDL_GetWindowID(w) : 0;
}

void pushKey(Uint32 type, std::int32_t vk) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlFromVirtualKey(vk);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

// Turns this frame's scripted events into SDL events, so they take exactly
// the path of real input.
void injectScript() {
    InputState& s = input();
    while (s.script_next < s.script.size() && s.script[s.script_next].frame <= s.frame) {
        const ScriptedEvent& ev = s.script[s.script_next++];
        SDL_Event e{};
        switch (ev.kind) {
        case ScriptedEvent::Kind::Move: {
            int wx = 0, wy = 0;
            sdl::logicalToWindow(ev.x, ev.y, wx, wy);
            if (!s.inside) {
                // A scripted pointer enters the window as a real one does,
                // at the place it moves to.
                s.x = ev.x, s.y = ev.y;
                s.scripted_enter = true;
                SDL_Event enter{};
                enter.type = SDL_WINDOWEVENT;
                enter.window.windowID = windowId();
                enter.window.event = SDL_WINDOWEVENT_ENTER;
                SDL_PushEvent(&enter);
                s.inside = true;
            }
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = windowId();
            e.motion.x = wx, e.motion.y = wy;
            SDL_PushEvent(&e);
            break;
        }
        case ScriptedEvent::Kind::Down:
        case ScriptedEvent::Kind::Up: {
            int wx = 0, wy = 0;
            sdl::logicalToWindow(s.x, s.y, wx, wy);
            bool press = ev.kind == ScriptedEvent::Kind::Down;
            e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId();
            e.button.button = static_cast<Uint8>(ev.value == 2   ? SDL_BUTTON_RIGHT
                                                 : ev.value == 3 ? SDL_BUTTON_MIDDLE
                                                                 : SDL_BUTTON_LEFT);
            e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = wx, e.button.y = wy;
            SDL_PushEvent(&e);
            break;
        }
        case ScriptedEvent::Kind::Wheel:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = windowId();
            e.wheel.y = ev.value;
            SDL_PushEvent(&e);
            break;
        case ScriptedEvent::Kind::KeyDown:
            pushKey(SDL_KEYDOWN, ev.value);
            break;
        case ScriptedEvent::Kind::KeyUp:
            pushKey(SDL_KEYUP, ev.value);
            break;
        case ScriptedEvent::Kind::Text:
            // SDL carries typed text in pieces of up to 31 bytes.
            for (const std::string& piece : utf8Pieces(ev.text, 28)) {
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                t.text.windowID = windowId();
                piece.copy(t.text.text, piece.size());
                SDL_PushEvent(&t);
            }
            break;
        case ScriptedEvent::Kind::Quit:
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            break;
        }
    }
}

void emit(SystemEventType type, std::int32_t key = 0, std::int32_t character = 0) {
    InputState& s = input();
    SystemEvent ev;
    ev.type = type;
    ev.key = key;
    ev.character = character;
    ev.x = s.x, ev.y = s.y;
    s.queue.push_back(ev);
}

// Decodes UTF-8 typed text into one Char event per code point; a byte that
// starts no valid sequence is dropped.
void emitText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length > 0)
            emit(SystemEventType::Char, 0,
                 static_cast<std::int32_t>(utf8CodePoint(text, at, length)));
        at += length > 0 ? length : 1;
    }
}

int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

constexpr Uint32 RAISE_LOOK_MS = 250;

// Whether an event is the player's own doing (not a window or system event).
bool isPlayerInput(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_KEYDOWN || type == SDL_KEYUP ||
           type == SDL_TEXTINPUT;
}

void handle(const SDL_Event& e) {
    InputState& s = input();
    if (isPlayerInput(e.type)) s.last_input = SDL_GetTicks64();
    switch (e.type) {
    case SDL_QUIT:
        s.quit = true;
        break;
    case SDL_WINDOWEVENT:
        // Shown, exposed, resized, restored...: the window needs its picture.
        sdl::requestFullRedraw();
        switch (e.window.event) {
        case SDL_WINDOWEVENT_ENTER:
            s.inside = true;
            if (!s.scripted_enter) {
                // The enter message carries no position: ask for it.
                int wx = 0, wy = 0;
                SDL_GetMouseState(&wx, &wy);
                sdl::windowToLogical(wx, wy, s.x, s.y);
            }
            s.scripted_enter = false;
            emit(SystemEventType::MouseEnter);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            s.inside = false;
            emit(SystemEventType::MouseLeave);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            emit(SystemEventType::Resume);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            emit(SystemEventType::Suspend);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        s.moved = s.moved || s.x != static_cast<float>(e.motion.x) ||
                  s.y != static_cast<float>(e.motion.y);
        s.x = static_cast<float>(e.motion.x);
        s.y = static_cast<float>(e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int i = buttonIndex(e.button.button);
        if (i < 0) break;
        s.moved = s.moved || s.x != static_cast<float>(e.button.x) ||
                  s.y != static_cast<float>(e.button.y);
        s.x = static_cast<float>(e.button.x);
        s.y = static_cast<float>(e.button.y);
        s.down[i] = e.type == SDL_MOUSEBUTTONDOWN;
        if (s.down[i] && s.moved)
            s.deferred[i] = true;
        else if (s.down[i])
            s.latched[i] = true;
        break;
    }
    case SDL_MOUSEWHEEL:
        // Held within int, however many turns one frame brings.
        s.wheel = static_cast<int>(std::clamp<std::int64_t>(
            static_cast<std::int64_t>(s.wheel) + e.wheel.y, INT_MIN, INT_MAX));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::int32_t vk = virtualKeyFromSdl(e.key.keysym.sym);
        if (!vk) break;
        if (e.type == SDL_KEYUP) {
            emit(SystemEventType::KeyUp, vk);
            break;
        }
        emit(e.key.repeat ? SystemEventType::KeyRepeat : SystemEventType::KeyDown, vk);
        // Control keys also type their character, as on other systems.
        if (vk == 8 || vk == 9 || vk == 13 || vk == 27) emit(SystemEventType::Char, vk, vk);
        break;
    }
    case SDL_TEXTINPUT:
        emitText(e.text.text);
        break;
    default:
        break;
    }
}

} // namespace

void pumpEvents() {
    InputState& s = input();
    ++s.frame;
    for (int i = 0; i < 3; ++i) {
        s.latched[i] = s.deferred[i];
        s.deferred[i] = false;
    }
    s.moved = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    injectScript();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    // A second start asks for the window through a file in the data folder:
    // looking a few times a second is enough.
    static Uint32 last_look = 0;
    const Uint32 now = SDL_GetTicks();
    if (now - last_look < RAISE_LOOK_MS) return;
    last_look = now;
    if (takeRaiseRequest()) {
        if (SDL_Window* w = sdl::window()) {
            SDL_RestoreWindow(w);
            SDL_RaiseWindow(w);
        }
    }
}

bool pollEvent(SystemEvent& event) {
    InputState& s = input();
    if (s.queue.empty()) return false;
    event = s.queue.front();
    s.queue.pop_front();
    return true;
}

std::int64_t millisSinceInput() {
    return static_cast<std::int64_t>(SDL_GetTicks64() - input().last_input);
}

bool takeQuitRequest() {
    bool quit = input().quit;
    input().quit = false;
    return quit;
}

void requestQuit() {
    input().quit = true;
}

float pointerX() {
    return input().x;
}
float pointerY() {
    return input().y;
}

bool buttonDown(int button) {
    if (button < 1 || button > 3) return false;
    const InputState& s = input();
    const int i = button - 1;
    return (s.down[i] && !s.deferred[i]) || s.latched[i];
}

int takeWheel() {
    int w = input().wheel;
    input().wheel = 0;
    return w;
}

void flushMouse() {
    InputState& s = input();
    for (int i = 0; i < 3; ++i)
        s.down[i] = s.latched[i] = s.deferred[i] = false;
}

void movePointer(int x, int y) {
    InputState& s = input();
    s.x = static_cast<float>(x), s.y = static_cast<float>(y);
    if (SDL_Window* w = sdl::window()) {
        int wx = 0, wy = 0;
        sdl::logicalToWindow(s.x, s.y, wx, wy);
        SDL_WarpMouseInWindow(w, wx, wy);
    }
}

bool loadInputScript(const std::string& path, std::string* error) {
    const FileRead file = readRegularFile(path, kMaxReadBytes, true);
    if (!file.bytes) {
        if (error)
            *error = "can't read input script \"" + path +
                     "\": " + (file.missing ? std::string("no such file") : file.problem);
        return false;
    }
    return setInputScript(std::string(file.bytes->begin(), file.bytes->end()), error);
}

bool setInputScript(const std::string& text, std::string* error) {
    std::vector<ScriptedEvent> events;
    if (!parseInputScript(text, events, error)) return false;
    input().script = std::move(events);
    input().script_next = 0;
    return true;
}

std::int64_t scriptedEventsFed() {
    return static_cast<std::int64_t>(input().script_next);
}

std::int64_t scriptedEventsTotal() {
    return static_cast<std::int64_t>(input().script.size());
}

std::int64_t pumpedFrames() {
    return input().frame;
}

} // namespace platform
