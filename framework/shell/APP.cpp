/*
 * Sets up and drives the application. initModule creates the shared events. openWindow makes the
 * token, the input devices and the root node on its first call, then opens graphics. run raises
 * preload, start and exit around repeated calls to frame. Each frame drains system events, draws
 * the tree, shows or drops the result, updates the mouse, raises check and the update events, and
 * in the main loop sleeps until the next slot. initModule must run before run or frame, because
 * they raise its events.
 */
#include "framework/shell/APP.h"

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/shell/FramePacer.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/System.h"

#include <cmath>
#include <cstdlib>

namespace {
// The root node lives for the whole run.
std::unique_ptr<Node> g_root;

FramePacer& framePacer() {
    // The pacer is built on first use with the APP::hertz of that moment, and it keeps that rate
    // when setMode later changes APP::hertz.
    static FramePacer pacer(APP::hertz);
    return pacer;
}
} // namespace

void APP::initModule() {
    // A second call returns here because start is already set, so no event is made twice.
    if (start) return;
    start = Event<void>::create("app start");
    exit = Event<void>::create("app exit");
    preload = Event<void>::create("app preload");
    update = UpdateEvent::named("app update");
    mouse_leave = Event<void>::create("app mouse leave");
    mouse_enter = Event<void>::create("app mouse enter");
    suspend = Event<void>::create("app suspend");
    resume = Event<void>::create("app resume");
    resize = Event<APP>::create("app resize");
    toggle_fullscreen = Event<ObjectFree>::create("app toggle fullscreen");
}

APP* openWindow(int width, int height, int hertz, int depth) {
    // Images loaded from now on are smooth when scaled and centred.
    platform::setDefaultImageFlags(platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE);
    // Devices and the tree are made only once; later calls reopen graphics with the stored size,
    // depth and rate, which setMode may have changed.
    if (!APP::instance) {
        APP::_token = std::make_unique<APP>();
        APP::instance = APP::_token.get();
        // layout_width keeps the first width, while width follows later mode switches.
        APP::layout_width = APP::width = width;
        APP::height = height;
        APP::hertz = hertz;
        APP::depth = depth;
        APP::center_x = width * 0.5f;
        APP::center_y = height * 0.5f;
        APP::mouse =
            AppMouse::Create(static_cast<float>(APP::width), static_cast<float>(APP::height));
        APP::keyboard = AppKeyboard::Create();
        g_root = Node::createRoot(APP::mouse->move.get(), APP::mouse->up.get(),
                                  APP::mouse->dn.get(), APP::keyboard->up.get(),
                                  APP::keyboard->dn.get(), APP::keyboard->char_.get());
        APP::root = g_root.get();
        APP::root->pos(APP::center_x, APP::center_y);
        platform::seedRandom(static_cast<std::uint32_t>(platform::millis()));
        APP::layer = TSprite::create();
        APP::top_layer = TSprite::create();
        // layer is added before top_layer, which is what puts top_layer above it.
        APP::root->addChild(APP::layer);
        APP::root->addChild(APP::top_layer);
    }
    if (!platform::openGraphics(APP::width, APP::height, APP::depth, APP::hertz)) return nullptr;
    return APP::instance;
}

void APP::frame(bool main_loop) {
    platform::pumpEvents();
    if (platform::takeQuitRequest()) quit = 1;
    platform::SystemEvent ev;
    while (platform::pollEvent(ev)) {
        switch (ev.type) {
        case platform::SystemEventType::MouseEnter:
        case platform::SystemEventType::MouseLeave: {
            bool enter = ev.type == platform::SystemEventType::MouseEnter;
            mouse->_is_inside = enter ? 1 : 0;
            // The old position is saved before the event's position is taken, so the mouse sees
            // the jump across the window border as movement.
            mouse->prevX = mouse->x, mouse->prevY = mouse->y;
            mouse->x = ev.x, mouse->y = ev.y;
            (enter ? mouse_enter : mouse_leave)->raise();
            break;
        }
        case platform::SystemEventType::Suspend:
            suspend->raise();
            // The flag changes after the event is raised, so suspend and resume handlers still see
            // the previous value.
            suspended = 1;
            break;
        case platform::SystemEventType::Resume:
            resume->raise();
            suspended = 0;
            break;
        default:
            break;
        }
        // The keyboard sees every event as it is drained.
        keyboard->onSystemEvent(ev);
    }
    platform::cls();
    platform::setBlend(platform::ALPHABLEND);
    root->onDraw(nullptr, nullptr);
    ++frames_run;
    // With frame_limit 3, the third frame is the last: it is always shown, saves the screenshot
    // when a path is set, and sets quit.
    bool last = frame_limit > 0 && frames_run >= frame_limit;
    if (last && !screenshot_path.empty()) {
        if (platform::savePng(platform::readScreen(), screenshot_path))
            platform::printLine("Saved screenshot " + screenshot_path);
    }
    // Nobody touched the game for this long: its screen is idle.
    constexpr std::int64_t IDLE_AFTER_MS = 2000;
    // Unpaced with show_every 4 shows frames 4, 8, 12 and so on. Paced, every frame is shown
    // unless input is more than 2000 ms old and the pacer's idle slot has not come yet.
    const bool show = unpaced
                          ? frames_run % show_every == 0
                          : show_every_frame ||
                                framePacer().mayShow(platform::millisSinceInput() > IDLE_AFTER_MS);
    if (last || show) {
        // Only the flip is timed, and its cost sets how long the next idle frame waits.
        const auto start = FramePacer::Clock::now();
        platform::flip();
        framePacer().shown(FramePacer::Clock::now() - start);
    } else {
        platform::dropFrame();
    }
    mouse->_update();
    root->check->raise();
    platform::advanceFrameClock();
    // Frames run outside run() (benchmarks) start their clock here.
    if (!_delta) _delta = std::make_unique<TDeltaTime>();
    // update gets the freshly measured time since the last frame, and the root's update gets the
    // same object without measuring again.
    update->raise(&_delta->update());
    root->update->raise(_delta.get());
    if (last) quit = 1;
    if (frame_done) frame_done();
    // Only main-loop frames sleep; loading frames in run pass false and come back at once.
    if (main_loop && !unpaced) framePacer().wait();
}

void APP::run() {
    quit = 0;
    // ready starts at 1, so the loading loop runs no frame unless a preload or resize handler sets
    // it to 0; it then runs until ready returns to 1 or quit is set.
    ready = 1;
    _delta = std::make_unique<TDeltaTime>();
    preload->raise();
    resize->raise(instance);
    while (!quit && !ready)
        frame(false);
    // Closed while loading: neither start nor exit.
    if (quit) return;
    start->raise();
    resize->raise(instance);
    // onFirstMouseEnter is queued on mouse_enter. When it runs, it places the system pointer at
    // the mouse's recorded position unless the app is suspended.
    mouse_enter->queue_<&APP::onFirstMouseEnter>(nullptr, nullptr, 1);
    do {
        frame(true);
    } while (!quit);
    exit->raise();
}

std::int32_t APP::onFirstMouseEnter(ObjectFree*, FEvent*) {
    if (!suspended) platform::movePointer(static_cast<int>(mouse->x), static_cast<int>(mouse->y));
    return 0;
}

std::string APP::userDataPath(const std::string& maker, const std::string& product) {
    return platform::userDataPath(maker, product);
}

bool APP::singleInstance(const std::string& folder) {
    switch (platform::acquireSingleInstance(folder)) {
    case platform::InstanceGuard::AlreadyRunning:
        platform::signalOtherInstance(folder);
        return false;
    case platform::InstanceGuard::Failed:
        // No lock could be made (a read-only folder): run anyway.
        break;
    case platform::InstanceGuard::Acquired:
        // Release at exit is registered only when this process acquired the lock.
        std::atexit(platform::releaseSingleInstance);
        break;
    }
    return true;
}

void APP::icon(const std::string& name) {
    std::string path = "incbin::assets/icon/" + name + ".png";
    // A missing image is skipped, and the window keeps its current icon.
    if (!platform::fileExists(path)) return;
    platform::setWindowIcon(platform::loadPixmap(path));
}
