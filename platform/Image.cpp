/*
 * Manages images: each sheet's pixels, its cut into a grid of frames and its renderer texture.
 * Every image registers itself in a list that sdl code walks. create() and assign() keep a given
 * pixmap for the image's life. open() stores only the path and header size, and decoded() loads
 * the pixels when first needed. texture() uploads the sheet whenever the renderer generation
 * changes, then lets file-backed pixels go unless readPixels() has marked them kept. Each change
 * of sheet and each destruction requests a full redraw.
 */
#include "platform/DrawQueue.h"
#include "platform/Graphics.h"
#include "platform/SdlState.h"
#include "platform/System.h"

#include <algorithm>

namespace platform {

namespace {
std::int32_t g_default_flags = 0;

// Every image alive, for letting go of the textures nobody draws. Never
// destroyed: images held by other statics go after it at exit.
std::vector<Image*>& liveImages() {
    static auto* images = new std::vector<Image*>;
    return *images;
}
} // namespace

namespace sdl {
const std::vector<Image*>& everyImage() {
    return liveImages();
}
} // namespace sdl

void setDefaultImageFlags(std::int32_t flags) {
    g_default_flags = flags;
}
std::int32_t defaultImageFlags() {
    return g_default_flags;
}

std::unique_ptr<Image> Image::create(Pixmap sheet, int frameWidth, int frameHeight, int frameCount,
                                     std::int32_t flags) {
    if (sheet.empty()) return nullptr;
    std::unique_ptr<Image> image(new Image);
    image->setSheet(std::move(sheet), frameWidth, frameHeight, frameCount, flags);
    return image;
}

std::unique_ptr<Image> Image::open(const std::string& path, std::int32_t flags) {
    int width = 0, height = 0;
    if (!loadImageSize(path, width, height)) return nullptr;
    std::unique_ptr<Image> image(new Image);
    image->_source = path;
    image->_keep_pixels = false;
    image->_sheet_w = width;
    image->_sheet_h = height;
    // Any negative flags value selects the current defaults.
    image->_flags = flags < 0 ? g_default_flags : flags;
    // One frame covering the whole sheet, as open() promises.
    image->cutFrames(0, 0, 1);
    return image;
}

Image::Image() {
    liveImages().push_back(this);
}

Image::~Image() {
    std::vector<Image*>& live = liveImages();
    // Swap-and-pop removal: the list's order is not kept.
    if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) {
        *it = live.back();
        live.pop_back();
    }
    dropTexture();
    // Another image may come to live at this address: what is on screen
    // cannot be taken as still right.
    sdl::requestFullRedraw();
}

void Image::setSheet(Pixmap sheet, int frameWidth, int frameHeight, int frameCount,
                     std::int32_t flags) {
    dropTexture();
    sdl::requestFullRedraw();
    // Every sheet is held as Rgba8888, the layout that texture() uploads as
    // SDL_PIXELFORMAT_RGBA32.
    if (sheet.format() != PixelFormat::Rgba8888) sheet = sheet.converted(PixelFormat::Rgba8888);
    _sheet = std::move(sheet);
    _source.clear();
    _keep_pixels = true;
    _damaged = false;
    _sheet_w = _sheet.width();
    _sheet_h = _sheet.height();
    _flags = flags < 0 ? g_default_flags : flags;
    cutFrames(frameWidth, frameHeight, frameCount);
}

void Image::cutFrames(int frameWidth, int frameHeight, int frameCount) {
    // Sizes are clamped to the sheet. For a 100 x 40 sheet cut at 32 x 32 with count 0: 3 columns,
    // 1 row, so 3 frames. The leftover 4 x 8 pixels are unused.
    _frame_w = frameWidth > 0 ? std::min(frameWidth, _sheet_w) : _sheet_w;
    _frame_h = frameHeight > 0 ? std::min(frameHeight, _sheet_h) : _sheet_h;
    _columns = _frame_w > 0 ? std::max(1, _sheet_w / _frame_w) : 1;
    int rows = _frame_h > 0 ? std::max(1, _sheet_h / _frame_h) : 1;
    // An empty sheet yields 0 frames, so texture() and pixel() do nothing for it.
    int fit = _sheet_w > 0 && _sheet_h > 0 ? _columns * rows : 0;
    _frames = frameCount > 0 ? std::min(frameCount, fit) : fit;
    _handle_x = _handle_y = 0;
    // Recutting discards any handle set by hand. IMAGE_MIDHANDLE recentres the handle on the new
    // frame size.
    if (_flags & IMAGE_MIDHANDLE) midHandle();
}

void Image::assign(Pixmap sheet, std::int32_t flags) {
    setSheet(std::move(sheet), 0, 0, 1, flags);
}

void Image::reset() {
    dropTexture();
    sdl::requestFullRedraw();
    _sheet = Pixmap();
    _source.clear();
    _keep_pixels = true;
    _damaged = false;
    _sheet_w = _sheet_h = 0;
    _frame_w = _frame_h = _frames = 0;
    _columns = 1;
    _flags = 0;
    _handle_x = _handle_y = 0;
}

const Pixmap& Image::decoded() const {
    // A damaged image is not decoded again, so its size message prints only once.
    if (_sheet.empty() && !_source.empty() && !_damaged) {
        _sheet = loadPixmap(_source);
        // A file that no longer matches its header is as damaged as one
        // that cannot be decoded: the frames were cut for that size.
        if (_sheet.width() != _sheet_w || _sheet.height() != _sheet_h) {
            // An empty result (a decode failure) gets no message here, only the damaged mark.
            if (!_sheet.empty())
                printLine("Can't decode image \"" + _source + "\": its size has changed");
            _sheet = Pixmap();
            _damaged = true;
        }
    }
    return _sheet;
}

void Image::releasePixels() {
    // A sheet given as a pixmap has no file to reload from, so it is kept.
    if (_source.empty()) return;
    _sheet = Pixmap();
    _keep_pixels = false;
}

const Pixmap& Image::readPixels() const {
    // Marks the pixels as kept, so texture() no longer discards them after uploading.
    _keep_pixels = true;
    return decoded();
}

const Pixmap& Image::sheet() const {
    return readPixels();
}

void Image::frameOrigin(int frame, int& x, int& y) const {
    // Frames run row by row. With 3 columns of 32 x 32, frame 4 starts at (32, 32). There is no
    // bounds check: callers test hasFrame() first.
    x = (frame % _columns) * _frame_w;
    y = (frame / _columns) * _frame_h;
}

std::uint32_t Image::pixel(int frame, int x, int y) const {
    if (!hasFrame(frame) || x < 0 || y < 0 || x >= _frame_w || y >= _frame_h) return 0;
    int ox, oy;
    frameOrigin(frame, ox, oy);
    return readPixels().readPixel(ox + x, oy + y);
}

Pixmap Image::framePixmap(int frame) const {
    if (!hasFrame(frame)) return {};
    int ox, oy;
    frameOrigin(frame, ox, oy);
    return readPixels().copyRect(ox, oy, _frame_w, _frame_h);
}

void* Image::texture() {
    SDL_Renderer* renderer = sdl::renderer();
    // Without a renderer, or for an image with no frames, there is no texture.
    if (!renderer || _frames == 0) return nullptr;
    // A texture made by an earlier renderer generation is stale and is replaced.
    if (_texture && _texture_generation == sdl::rendererGeneration()) return _texture;
    _texture = nullptr; // a texture of an older renderer died with it
    const Pixmap& pixels = decoded();
    // A damaged or missing file leaves nothing to upload, so the image draws nothing.
    if (pixels.empty()) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width(), pixels.height());
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, pixels.data(), pixels.pitch());
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, filtered() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    _texture = tex;
    _texture_generation = sdl::rendererGeneration();
    // Resets the cached modulation so the next draw sends blend, tint and alpha to the new
    // texture.
    _sent_blend = -1;
    _sent_tint = 0xFFFFFFFF;
    _sent_alpha = -1;
    // The texture holds the pixels now; the file still has them.
    if (!_keep_pixels) _sheet = Pixmap();
    return _texture;
}

void Image::dropTexture() {
    // Destroys only a texture of the current, still-existing renderer; the pointer is cleared
    // either way.
    if (_texture && _texture_generation == sdl::rendererGeneration() && sdl::renderer())
        SDL_DestroyTexture(static_cast<SDL_Texture*>(_texture));
    _texture = nullptr;
}

} // namespace platform
