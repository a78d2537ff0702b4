#include "platform/Graphics.h"

#include "platform/DrawQueue.h"
#include "platform/Headless.h"
#include "platform/SdlState.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <malloc.h>

namespace platform {

namespace {

struct RenderState {
    std::int32_t blend = ALPHABLEND;
    float alpha = 1;
    int r = 255, g = 255, b = 255;
    float rotation = 0;
    float scale_x = 1, scale_y = 1;
};

struct Video {
    bool started = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::uint32_t generation = 1;
    int width = 0, height = 0, depth = 0, hertz = 60;
    // The window's size when not full screen; 0 while it follows the back
    // buffer.
    int window_w = 0, window_h = 0;
    // The back buffer the window showed when its size was taken.
    int window_bb_w = 0, window_bb_h = 0;
    std::string title;
    bool message_boxes = true;
    bool virtual_desktop = false;
    TGraphicsMode desktop;
    std::vector<TGraphicsMode> modes;
    int clear_r = 0, clear_g = 0, clear_b = 0;
    RenderState state;
    std::int64_t state_changes = 0;
};

Video& video() {
    static Video v;
    return v;
}

// 0xRRGGBB of colour components, each held to 0..255.
std::uint32_t packedRgb(int r, int g, int b) {
    const auto byte = [](int c) { return static_cast<std::uint32_t>(std::clamp(c, 0, 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

int depthOf(std::uint32_t format) {
    int bits = SDL_BITSPERPIXEL(format);
    return bits >= 24 ? 32 : bits; // 24-bit colour is listed as the 32-bit modes
}

void useVirtualDefaults() {
    Video& v = video();
    v.virtual_desktop = true;
    v.desktop = {1920, 1080, 32, 60};
    v.modes = {{1920, 1080, 32, 60}, {1024, 768, 32, 60}, {1366, 768, 32, 60}};
}

bool createRenderer() {
    Video& v = video();
    const char* forced = std::getenv("THICKET_RENDERER");
    if (forced && *forced) SDL_SetHint(SDL_HINT_RENDER_DRIVER, forced);
    Uint32 flags = SDL_RENDERER_PRESENTVSYNC;
    if (isHeadless()) {
        v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED | flags);
        if (!v.renderer) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!v.renderer) {
        printLine(std::string("Can't create a renderer: ") + SDL_GetError());
        return false;
    }
    ++v.generation;
    v.state = RenderState();
    return true;
}

void destroyRenderer() {
    Video& v = video();
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    v.renderer = nullptr;
    ++v.generation; // every texture of the old renderer is gone
}

} // namespace

namespace sdl {

SDL_Window* window() {
    return video().window;
}
SDL_Renderer* renderer() {
    return video().renderer;
}
std::uint32_t rendererGeneration() {
    return video().generation;
}

void backBufferSize(int& width, int& height) {
    width = video().width, height = video().height;
}

void windowToLogical(int wx, int wy, float& lx, float& ly) {
    Video& v = video();
    if (!v.renderer) {
        lx = static_cast<float>(wx), ly = static_cast<float>(wy);
        return;
    }
    SDL_RenderWindowToLogical(v.renderer, wx, wy, &lx, &ly);
}

void logicalToWindow(float lx, float ly, int& wx, int& wy) {
    Video& v = video();
    if (!v.renderer) {
        wx = static_cast<int>(lx), wy = static_cast<int>(ly);
        return;
    }
    SDL_RenderLogicalToWindow(v.renderer, lx, ly, &wx, &wy);
}

} // namespace sdl

bool initVideo() {
    Video& v = video();
    if (v.started) return true;
    // Textures are let go and made again as pictures leave the screen and
    // come back. glibc raises its mmap threshold to the size of each large
    // block freed, after which blocks of that size come from the heap and
    // their memory stays with the process (40 MiB more at the menu under
    // software OpenGL); a fixed threshold gives every large block back when
    // it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (isHeadless()) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy driver draws with the software renderer into memory and
        // loads no GL libraries; offscreen is the fallback.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                printLine(std::string("Can't start headless video: ") + SDL_GetError());
                return false;
            }
        }
        if (!v.virtual_desktop) useVirtualDefaults();
    } else {
        // SDL turns SIGTERM and SIGINT into a quit event, so the game ends
        // cleanly on them.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            printLine(std::string("Can't start video: ") + SDL_GetError());
            return false;
        }
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    v.started = true;
    return true;
}

void shutdownVideo() {
    // The window and renderer go; the video system itself stays until the
    // process ends, because stopping it unloads driver libraries whose
    // allocations would then show up as leaks under the sanitizers.
    closeGraphics();
}

TGraphicsMode desktopMode() {
    Video& v = video();
    if (v.virtual_desktop) return v.desktop;
    SDL_DisplayMode mode;
    if (!initVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h, depthOf(mode.format), mode.refresh_rate};
}

std::vector<TGraphicsMode> graphicsModes() {
    Video& v = video();
    if (v.virtual_desktop) return v.modes;
    std::vector<TGraphicsMode> modes;
    if (!initVideo()) return modes;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back({mode.w, mode.h, depthOf(mode.format), mode.refresh_rate});
    }
    // Full screen scales the back buffer to the desktop, so a 768-line mode
    // with the desktop's shape is always possible, even where the display
    // cannot switch modes (many current desktops list only their own size).
    TGraphicsMode desktop = desktopMode();
    if (desktop.height > 768) {
        int width = std::min(1366, static_cast<int>(768.0 * desktop.width / desktop.height + 0.5));
        TGraphicsMode scaled{width, 768, 32, desktop.hertz > 0 ? desktop.hertz : 60};
        bool listed = false;
        for (const TGraphicsMode& m : modes)
            listed = listed || (m.width == width && m.height == 768 && m.depth == 32);
        if (!listed) modes.push_back(scaled);
    }
    return modes;
}

void setVirtualDesktop(const TGraphicsMode& desktop, const std::vector<TGraphicsMode>& modes) {
    Video& v = video();
    v.virtual_desktop = true;
    v.desktop = desktop;
    v.modes = modes;
}

namespace {

bool windowIsFullScreen() {
    SDL_Window* w = video().window;
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Where the window size stands now: what the player made of it, unless it
// is full screen.
void noteWindowSize() {
    Video& v = video();
    if (!v.window || windowIsFullScreen()) return;
    SDL_GetWindowSize(v.window, &v.window_w, &v.window_h);
    v.window_bb_w = v.width, v.window_bb_h = v.height;
}

// The window's size for a back buffer of width x height: the kept size, with
// the new shape at the same height when the shape changes.
void windowSizeFor(int width, int height, int& w, int& h) {
    Video& v = video();
    if (v.window_w <= 0 || v.window_h <= 0) {
        w = width, h = height;
        return;
    }
    h = v.window_h;
    w = v.window_w;
    if (v.window_bb_w > 0 && v.window_bb_h > 0 && width * v.window_bb_h != height * v.window_bb_w)
        w = std::max(kMinWindowWidth, static_cast<int>(std::lround(1.0 * h * width / height)));
}

} // namespace

bool openGraphics(int width, int height, int depth, int hertz) {
    Video& v = video();
    if (width <= 0 || height <= 0 || !initVideo()) return false;
    noteWindowSize();
    int window_w = 0, window_h = 0;
    windowSizeFor(width, height, window_w, window_h);
    v.width = width, v.height = height, v.depth = depth, v.hertz = hertz > 0 ? hertz : 60;
    bool fullscreen = depth > 0 && !isHeadless();
    if (!v.window) {
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // The accelerated renderer draws with OpenGL: a window made for it
        // at once spares SDL making the window a second time for it.
        const char* forced = std::getenv("THICKET_RENDERER");
        const bool opengl =
            !isHeadless() && (!forced || !*forced || std::string(forced).starts_with("opengl"));
        const auto create = [&](Uint32 with) {
            return SDL_CreateWindow(v.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    window_w, window_h, flags | with);
        };
        v.window = opengl ? create(SDL_WINDOW_OPENGL) : nullptr;
        if (!v.window) v.window = create(0);
        if (!v.window) {
            printLine(std::string("Can't open a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(v.window, kMinWindowWidth, kMinWindowHeight);
        if (!createRenderer()) {
            SDL_DestroyWindow(v.window);
            v.window = nullptr;
            return false;
        }
    } else {
        // The same window changes between full screen and a window; the
        // renderer and its textures stay.
        SDL_SetWindowFullscreen(v.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullscreen) {
            SDL_SetWindowSize(v.window, window_w, window_h);
            SDL_SetWindowPosition(v.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    if (!fullscreen) noteWindowSize();
    // The back buffer always has the mode's size; the window or the desktop
    // shows it scaled, with letterboxing.
    SDL_RenderSetLogicalSize(v.renderer, width, height);
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(v.window, &mode) == 0 && mode.refresh_rate > 0 && !isHeadless())
        v.hertz = mode.refresh_rate;
    v.state = RenderState();
    ++v.state_changes;
    return true;
}

void setWindowSize(int width, int height) {
    Video& v = video();
    const bool follow = width <= 0 || height <= 0;
    v.window_w = follow ? 0 : width;
    v.window_h = follow ? 0 : height;
    v.window_bb_w = v.width, v.window_bb_h = v.height;
    if (!v.window || windowIsFullScreen()) return;
    SDL_SetWindowSize(v.window, follow ? v.width : width, follow ? v.height : height);
    noteWindowSize();
}

void windowSize(int& width, int& height) {
    Video& v = video();
    noteWindowSize();
    width = v.window_w > 0 ? v.window_w : v.width;
    height = v.window_h > 0 ? v.window_h : v.height;
}

void closeGraphics() {
    Video& v = video();
    destroyRenderer();
    if (v.window) SDL_DestroyWindow(v.window);
    v.window = nullptr;
}

bool graphicsOpen() {
    return video().renderer != nullptr;
}
int graphicsHertz() {
    return video().hertz;
}

std::string rendererName() {
    SDL_RendererInfo info;
    if (!video().renderer || SDL_GetRendererInfo(video().renderer, &info) != 0) return "none";
    return info.name;
}

void setWindowTitle(const std::string& title) {
    Video& v = video();
    v.title = title;
    if (v.window) SDL_SetWindowTitle(v.window, title.c_str());
}

const std::string& windowTitle() {
    return video().title;
}

void setWindowIcon(const Pixmap& icon) {
    Video& v = video();
    if (!v.window || icon.empty()) return;
    Pixmap rgba =
        icon.format() == PixelFormat::Rgba8888 ? icon : icon.converted(PixelFormat::Rgba8888);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rgba.data(), rgba.width(), rgba.height(), 32, rgba.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(v.window, surface);
    SDL_FreeSurface(surface);
}

void raiseWindow() {
    Video& v = video();
    if (!v.window) return;
    SDL_RestoreWindow(v.window);
    SDL_RaiseWindow(v.window);
}

void setMessageBoxesEnabled(bool enabled) {
    video().message_boxes = enabled;
}

void messageBox(const std::string& title, const std::string& text) {
    // A message box blocks forever without a real display: print instead.
    if (isHeadless() || !video().message_boxes ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 video().window) != 0)
        printLine(title + ": " + text);
}

// ---- Drawing ----

void setClearColor(int r, int g, int b) {
    Video& v = video();
    v.clear_r = r, v.clear_g = g, v.clear_b = b;
}

void cls() {
    Video& v = video();
    if (!v.renderer) return;
    sdl::queueClear(packedRgb(v.clear_r, v.clear_g, v.clear_b));
}

void setBlend(std::int32_t mode) {
    RenderState& s = video().state;
    if (s.blend != mode) s.blend = mode, ++video().state_changes;
}
std::int32_t getBlend() {
    return video().state.blend;
}

void setAlpha(float alpha) {
    RenderState& s = video().state;
    if (s.alpha != alpha) s.alpha = alpha, ++video().state_changes;
}
float getAlpha() {
    return video().state.alpha;
}

void setColor(int r, int g, int b) {
    RenderState& s = video().state;
    if (s.r != r || s.g != g || s.b != b) s.r = r, s.g = g, s.b = b, ++video().state_changes;
}
void getColor(int& r, int& g, int& b) {
    const RenderState& s = video().state;
    r = s.r, g = s.g, b = s.b;
}

void setRotation(float degrees) {
    RenderState& s = video().state;
    if (s.rotation != degrees) s.rotation = degrees, ++video().state_changes;
}
float getRotation() {
    return video().state.rotation;
}

void setScale(float sx, float sy) {
    RenderState& s = video().state;
    if (s.scale_x != sx || s.scale_y != sy) s.scale_x = sx, s.scale_y = sy, ++video().state_changes;
}
void getScale(float& sx, float& sy) {
    sx = video().state.scale_x;
    sy = video().state.scale_y;
}

std::int64_t renderStateChanges() {
    return video().state_changes;
}

namespace {

// Draws the source rectangle (in sheet pixels) so that the local point
// (ox, oy) of the rectangle (relative to its top-left corner, before
// scaling) lands on (x, y), scaled and rotated about that point.
void drawPart(Image& image, float x, float y, const SDL_Rect& src, float ox, float oy) {
    Video& v = video();
    if (!v.renderer || src.w <= 0 || src.h <= 0) return;
    const RenderState& s = v.state;
    if (s.scale_x == 0 || s.scale_y == 0) return;
    int flip = SDL_FLIP_NONE;
    float sx = s.scale_x, sy = s.scale_y;
    // A negative scale mirrors the picture about the pivot.
    if (sx < 0) flip |= SDL_FLIP_HORIZONTAL, ox = src.w - ox, sx = -sx;
    if (sy < 0) flip |= SDL_FLIP_VERTICAL, oy = src.h - oy, sy = -sy;
    sdl::QueuedDraw draw;
    draw.image = &image;
    draw.src = src;
    draw.dst = {x - ox * sx, y - oy * sy, src.w * sx, src.h * sy};
    draw.rotation = s.rotation;
    draw.centre = {ox * sx, oy * sy};
    draw.flip = flip;
    draw.blend = s.blend;
    draw.tint = packedRgb(s.r, s.g, s.b);
    draw.alpha = s.blend == SOLIDBLEND
                     ? 255
                     : std::clamp(static_cast<int>(std::lround(s.alpha * 255.0f)), 0, 255);
    sdl::queueDraw(draw);
}

// The part of a frame, clipped to it, in sheet pixels.
bool frameRect(const Image& image, int frame, float rx, float ry, float rw, float rh,
               SDL_Rect& out) {
    if (!image.hasFrame(frame)) return false;
    int fx, fy;
    image.frameOrigin(frame, fx, fy);
    int x0 = std::max(0, static_cast<int>(rx)), y0 = std::max(0, static_cast<int>(ry));
    int x1 = std::min(image.width(), static_cast<int>(rx + rw));
    int y1 = std::min(image.height(), static_cast<int>(ry + rh));
    if (x1 <= x0 || y1 <= y0) return false;
    out = {fx + x0, fy + y0, x1 - x0, y1 - y0};
    return true;
}

} // namespace

void drawImage(Image& image, float x, float y, int frame) {
    SDL_Rect src;
    if (!frameRect(image, frame, 0, 0, static_cast<float>(image.width()),
                   static_cast<float>(image.height()), src))
        return;
    drawPart(image, x, y, src, image.handleX(), image.handleY());
}

void drawImageRect(Image& image, float x, float y, float rx, float ry, float rw, float rh,
                   int frame) {
    SDL_Rect src;
    if (!frameRect(image, frame, rx, ry, rw, rh, src)) return;
    int fx, fy;
    image.frameOrigin(frame, fx, fy);
    // The part keeps its place in the frame: the pivot is the image handle.
    drawPart(image, x, y, src, image.handleX() - (src.x - fx), image.handleY() - (src.y - fy));
}

void drawSubImage(Image& image, float x, float y, float rx, float ry, float rw, float rh,
                  int frame) {
    SDL_Rect src;
    if (!frameRect(image, frame, rx, ry, rw, rh, src)) return;
    drawPart(image, x, y, src, image.handleX(), image.handleY());
}

bool flip() {
    return sdl::presentQueued();
}

void dropFrame() {
    sdl::dropQueued();
}

Pixmap readScreen() {
    Video& v = video();
    if (!v.renderer) return {};
    sdl::sendQueued();
    if (Pixmap canvas; sdl::readCanvas(canvas)) return canvas;
    int w = v.width, h = v.height;
    // Read at the output size and, when full screen scales it, pick the
    // logical area back out.
    SDL_Rect viewport;
    SDL_RenderGetViewport(v.renderer, &viewport);
    Pixmap out(w, h, PixelFormat::Rgba8888);
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(v.renderer, &scale_x, &scale_y);
    if (scale_x == 1 && scale_y == 1) {
        SDL_Rect area{0, 0, w, h};
        if (SDL_RenderReadPixels(v.renderer, &area, SDL_PIXELFORMAT_RGBA32, out.data(),
                                 out.pitch()) != 0)
            return {};
        return out;
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(v.renderer, &ow, &oh);
    Pixmap full(ow, oh, PixelFormat::Rgba8888);
    SDL_RenderSetLogicalSize(v.renderer, 0, 0);
    int rc = SDL_RenderReadPixels(v.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, full.data(),
                                  full.pitch());
    SDL_RenderSetLogicalSize(v.renderer, w, h);
    if (rc != 0) return {};
    int left = static_cast<int>(viewport.x * scale_x), top = static_cast<int>(viewport.y * scale_y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.writePixel(x, y,
                           full.readPixel(left + static_cast<int>(x * scale_x),
                                          top + static_cast<int>(y * scale_y)));
    return out;
}

} // namespace platform
