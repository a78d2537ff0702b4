#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>
#include <memory>
#include <string>

class AppMouse;
class AppKeyboard;
class Node;
class TSprite;

// The application: process-wide state and events, and the frame loop. Every
// member is static; an APP object exists only as the token passed as the
// sender of `resize`.
class APP : public ObjectFree {
public:
    static inline APP* instance = nullptr;
    static inline AppMouse* mouse = nullptr;
    static inline AppKeyboard* keyboard = nullptr;
    // The root of the display tree (at the screen centre) and its two
    // layers: screens and dialogs go into `layer`, `top_layer` is drawn
    // above it.
    static inline Node* root = nullptr;
    static inline TSprite* layer = nullptr;
    static inline TSprite* top_layer = nullptr;

    static inline std::int32_t width = 0, height = 0, hertz = 0, depth = 0;
    static inline float center_x = 0, center_y = 0;
    static inline std::int32_t layout_width = 0;
    static inline std::int32_t quit = 0, ready = 0, suspended = 0;

    static inline std::unique_ptr<Event<void>> start, exit, preload, mouse_leave, mouse_enter,
        suspend, resume;
    // Data: the frame's TDeltaTime.
    static inline std::unique_ptr<UpdateEvent> update;
    // Data: the application.
    static inline std::unique_ptr<Event<APP>> resize;
    // Data: the switch that asked for it (any widget).
    static inline std::unique_ptr<Event<ObjectFree>> toggle_fullscreen;

    // Creates the application events, once, in their fixed order.
    static void initModule();

    // The frame loop; returns when the program is to end.
    static void run();
    // Runs one frame; `main_loop` adds the pacing sleep.
    static void frame(bool main_loop);
    static std::int32_t onFirstMouseEnter(ObjectFree* data, FEvent* event);

    // The per-user data folder (ends with '/'), see platform::userDataPath.
    static std::string userDataPath(const std::string& maker, const std::string& product);
    // Ensures only one instance runs per data folder. False when another
    // instance already uses `folder`: it has been asked to come to the front
    // and this one is to end without touching the folder.
    static bool singleInstance(const std::string& folder);
    // Sets the window icon from the embedded image of that name.
    static void icon(const std::string& name);

    // Timed runs: end the main loop after this many frames (0: never), and
    // save the last frame as a PNG when a path is given.
    static inline std::int64_t frame_limit = 0;
    static inline std::string screenshot_path;
    static inline std::int64_t frames_run = 0;
    // Show every frame even while the screen is idle (measuring the whole
    // cost of a shown frame).
    static inline bool show_every_frame = false;
    // Runs the main loop as fast as the machine allows: no wait between
    // frames, and only every `show_every`-th frame drawn to the screen (the
    // others are built and dropped). Calls `frame_done` after each frame when
    // it is set.
    static inline bool unpaced = false;
    static inline std::int64_t show_every = 1;
    static inline void (*frame_done)() = nullptr;

private:
    static inline std::unique_ptr<APP> _token;
    static inline std::unique_ptr<TDeltaTime> _delta;
    friend APP* openWindow(int width, int height, int hertz, int depth);
};

// Opens the window once (later calls reopen it with the stored size) and
// makes the devices and the root node on the first call.
APP* openWindow(int width, int height, int hertz, int depth);
