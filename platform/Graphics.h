#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Window, display modes and 2D drawing.
namespace platform {

// A display mode as the graphics layer lists it; depth 0 means a window.
struct TGraphicsMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t depth = 0;
    std::int32_t hertz = 0;

    bool exists() const { return width > 0 && height > 0; }
    bool operator==(const TGraphicsMode&) const = default;
};

// Blend modes of the renderer.
enum BlendMode : std::int32_t {
    SOLIDBLEND = 1, // copy, alpha ignored
    MASKBLEND = 2,  // like alpha blending
    ALPHABLEND = 3, // the default
    LIGHTBLEND = 4, // additive: colour x tint x alpha + background
    SHADEBLEND = 5, // multiply
};

// Image flags; -1 stands for the current defaults (setDefaultImageFlags).
enum ImageFlag : std::int32_t {
    IMAGE_FILTERED = 1,  // smooth when scaled or rotated
    IMAGE_MIDHANDLE = 2, // handle at the centre instead of the corner
};

// An image made of one or more equal frames cut from a sheet left to right,
// top to bottom. The texture is made on first draw and remade after the
// renderer changes.
//
// A sheet given as a pixmap is kept for the image's life. A sheet opened
// from a file costs only its header until its pixels are needed: they are
// decoded on first draw or first read, and dropped once the texture holds
// them unless they were read (hit tests, fonts, sparkle areas), which keeps
// them from then on. A new renderer decodes dropped pixels again.
class Image {
public:
    // frameWidth / frameHeight 0 mean the whole sheet; frameCount 0 means as
    // many frames as fit. Returns nullptr for an empty pixmap.
    static std::unique_ptr<Image> create(Pixmap sheet, int frameWidth = 0, int frameHeight = 0,
                                         int frameCount = 0, std::int32_t flags = -1);
    // One frame of a PNG, JPEG or BMP file ("incbin::" paths are embedded);
    // nullptr, reported like a decoding error, when the file is missing or
    // its header unreadable. A file damaged past its header is reported when
    // first used and draws nothing.
    static std::unique_ptr<Image> open(const std::string& path, std::int32_t flags = -1);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Replaces the sheet (one frame), keeping the object: recycled images.
    void assign(Pixmap sheet, std::int32_t flags = -1);
    void reset();
    // Cuts the sheet into other frames, as create() does.
    void cutFrames(int frameWidth, int frameHeight, int frameCount);

    int sheetWidth() const { return _sheet_w; }
    int sheetHeight() const { return _sheet_h; }
    // Whether the decoded sheet is in memory now.
    bool holdsPixels() const { return !_sheet.empty(); }
    // Lets the decoded sheet go when its file can give it again (an image
    // opened from a file); the next reader or texture decodes it anew.
    void releasePixels();

    int width() const { return _frame_w; }
    int height() const { return _frame_h; }
    int frameCount() const { return _frames; }
    bool hasFrame(int frame) const { return frame >= 0 && frame < _frames; }
    std::int32_t flags() const { return _flags; }
    bool filtered() const { return (_flags & IMAGE_FILTERED) != 0; }

    float handleX() const { return _handle_x; }
    float handleY() const { return _handle_y; }
    void setHandle(float x, float y) { _handle_x = x, _handle_y = y; }
    void midHandle() { setHandle(_frame_w * 0.5f, _frame_h * 0.5f); }

    // 0xAARRGGBB of a pixel of a frame; 0 outside it.
    std::uint32_t pixel(int frame, int x, int y) const;
    // The whole sheet (empty when its file is damaged).
    const Pixmap& sheet() const;
    Pixmap framePixmap(int frame) const;
    // Top-left corner of a frame in the sheet.
    void frameOrigin(int frame, int& x, int& y) const;

    // The texture, made from the sheet on first use.
    void* texture();
    // Lets the texture go; the next draw makes it again from the sheet
    // (decoding it from its file when the pixels were let go too).
    void dropTexture();
    bool holdsTexture() const { return _texture != nullptr; }

private:
    Image();
    void setSheet(Pixmap sheet, int frameWidth, int frameHeight, int frameCount,
                  std::int32_t flags);
    // The decoded sheet, decoding it from the file when it is not held.
    const Pixmap& decoded() const;
    // The pixels for a reader in the game, who may come back for more.
    const Pixmap& readPixels() const;

    // The file the sheet comes from; empty for a sheet given as a pixmap.
    std::string _source;
    mutable Pixmap _sheet;
    // Keep _sheet after uploading the texture.
    mutable bool _keep_pixels = true;
    // The file was damaged: reported once, drawn as nothing.
    mutable bool _damaged = false;
    int _sheet_w = 0, _sheet_h = 0;
    int _frame_w = 0, _frame_h = 0, _frames = 0, _columns = 1;
    std::int32_t _flags = 0;
    float _handle_x = 0, _handle_y = 0;
    void* _texture = nullptr;
    std::uint32_t _texture_generation = 0;
    // The frame (a count of frames handed to the window) the image was last
    // drawn in; see sdl::dropTexturesNotDrawnSince().
    std::int64_t _last_drawn_frame = 0;
    // Texture modulation last sent, so unchanged state is not sent again.
    std::int32_t _sent_blend = -1;
    std::uint32_t _sent_tint = 0xFFFFFFFF;
    int _sent_alpha = -1;
    friend struct ImageAccess;
};

// Flags that "-1" stands for when images are created.
void setDefaultImageFlags(std::int32_t flags);
std::int32_t defaultImageFlags();

// ---- Window and display ----

// Starts the video system once (headless or real, see Headless.h).
bool initVideo();
void shutdownVideo();

// The desktop and its full-screen modes, in the order the system lists them.
TGraphicsMode desktopMode();
std::vector<TGraphicsMode> graphicsModes();
// Replaces what the display reports (headless runs and tests).
void setVirtualDesktop(const TGraphicsMode& desktop, const std::vector<TGraphicsMode>& modes);

// Opens the window (depth 0) or full screen (depth > 0) at a size; a window
// that is open already is reconfigured. False when no window can be made.
//
// A window can be resized freely; the back buffer keeps the mode's size and
// is scaled into it with letterboxing, as in full screen. The window keeps
// its size through every change, except that a change to a back buffer of
// another shape gives it that shape at the same height.
bool openGraphics(int width, int height, int depth, int hertz);
void closeGraphics();
// The size the window has when it is not full screen; 0 x 0 (the default)
// means the back buffer's size. Applied at once to an open window.
void setWindowSize(int width, int height);
// The window's size when it is not full screen (the one it will return to
// while full screen); the back buffer's size before anything else is known.
void windowSize(int& width, int& height);
// The smallest size a window can be made.
inline constexpr int kMinWindowWidth = 512;
inline constexpr int kMinWindowHeight = 384;
bool graphicsOpen();
// Refresh rate actually obtained (the requested one when unknown).
int graphicsHertz();
std::string rendererName();

void setWindowTitle(const std::string& title);
const std::string& windowTitle();
void setWindowIcon(const Pixmap& icon);
void raiseWindow();
// Shows a message box, or prints the message when no display can show one
// (headless, or when boxes are disabled for scripted runs).
void messageBox(const std::string& title, const std::string& text);
void setMessageBoxesEnabled(bool enabled);

// ---- Drawing ----

void setClearColor(int r, int g, int b);
void cls();
void setBlend(std::int32_t mode);
std::int32_t getBlend();
void setAlpha(float alpha);
float getAlpha();
void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
void setRotation(float degrees);
float getRotation();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);

// Draws a frame with its handle at (x, y), rotated about the handle.
void drawImage(Image& image, float x, float y, int frame = 0);
// Draws the part (rx, ry, rw, rh) of a frame at the place it has in the frame.
void drawImageRect(Image& image, float x, float y, float rx, float ry, float rw, float rh,
                   int frame = 0);
// Draws the part (rx, ry, rw, rh) of a frame as if it were the whole image.
void drawSubImage(Image& image, float x, float y, float rx, float ry, float rw, float rh,
                  int frame = 0);

// Shows the frame, waiting for the vertical retrace when vsync is on. A frame
// that repeats the one on screen is left out: false.
bool flip();
// Forgets the frame drawn so far without showing it: the window keeps the
// last frame shown.
void dropFrame();
// The back buffer as drawn so far in this frame.
Pixmap readScreen();
// Number of state changes sent to the renderer (for tests and benchmarks).
std::int64_t renderStateChanges();

} // namespace platform
