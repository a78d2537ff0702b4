/*
 * Fills and queries the registry's shelves, which are sorted maps from key to an owned object.
 * Every loader ends in file(), which puts a new key on its shelf, or moves the object a taken key
 * held into a replaced list so earlier pointers stay valid. Sounds first need soundMap(), which
 * makes the sound shelf only once a SoundLoader is set and the audio output opens. Folder loaders
 * read _path + dir, so _path has to end where a name can follow.
 */
#include "framework/resources/TRes.h"

#include "framework/resources/ResourceName.h"
#include "platform/Audio.h"
#include "platform/System.h"

#include <new>

TRes& TRes::instance() {
    // Never destroyed: images and fonts live until the process ends, and
    // other statics may still use them while they shut down.
    alignas(TRes) static unsigned char storage[sizeof(TRes)];
    static TRes* registry = ::new (static_cast<void*>(storage)) TRes(std::string(DEFAULT_PATH));
    return *registry;
}

// "tools/assets" becomes "tools/assets/"; a root ending in ':' such as "incbin::" is kept as it
// is, so "fonts" follows it directly.
std::unique_ptr<TRes> TRes::create(std::string path) {
    if (!path.empty() && path.back() != '/' && path.back() != ':') path += '/';
    return std::unique_ptr<TRes>(new TRes(std::move(path)));
}

template <class T>
void TRes::file(Shelf<T>& shelf, std::vector<std::unique_ptr<T>>& replaced, std::string key,
                std::unique_ptr<T> object) {
    // Filing "a" twice leaves one entry on the shelf, holding the second object, and puts the
    // first in `replaced`.
    auto found = shelf.find(key);
    if (found == shelf.end()) {
        shelf.emplace(std::move(key), std::move(object));
        return;
    }
    replaced.push_back(std::move(found->second));
    found->second = std::move(object);
}

std::int32_t TRes::LoadImages(const std::string& dir) {
    std::int32_t filed = 0;
    for (const std::string& path : listResourceFiles(_path + dir, true))
        filed += loadImage(path);
    return filed;
}

std::int32_t TRes::loadImage(const std::string& path) {
    const std::string extension = resourceExtension(path);
    // The extension comes back in lower case, so "X.PNG" is filed while ".jpeg" is not.
    if (extension != "png" && extension != "jpg") return 0;
    return load_item({"img", path});
}

platform::Image* TRes::image(std::string_view key) const {
    auto found = _images.find(key);
    return found == _images.end() ? nullptr : found->second.get();
}

std::int32_t TRes::LoadFonts() {
    std::int32_t filed = 0;
    for (const std::string& path : listResourceFiles(_path + "fonts", false)) {
        if (resourceExtension(path) != "png") continue;
        fileFont(path);
        // Counts every sheet, since fileFont files a font even when it stayed empty.
        ++filed;
    }
    return filed;
}

void TRes::fileFont(const std::string& path) {
    // A font that cannot be loaded is still filed, empty: text drawn with it
    // shows nothing instead of failing.
    std::unique_ptr<BitmapFont> font = BitmapFont::create();
    font->LoadHMBFG_1(path, -1);
    file(_fonts, _replaced_fonts, resourceKey(path), std::move(font));
}

BitmapFont* TRes::font(std::string_view key) const {
    auto found = _fonts.find(key);
    return found == _fonts.end() ? nullptr : found->second.get();
}

BitmapFont* TRes::DuplicateFont(std::string_view key, const std::string& newKey) {
    // The original is looked up before filing, so a newKey equal to key files the copy and keeps
    // the original alive in _replaced_fonts.
    const BitmapFont* original = font(key);
    if (!original) return nullptr;
    std::unique_ptr<BitmapFont> copy = BitmapFont::create();
    copy->Assign(*original);
    BitmapFont* result = copy.get();
    file(_fonts, _replaced_fonts, newKey, std::move(copy));
    return result;
}

// Not recursive, and every file is tried whatever its extension; the count is of sounds the loader
// returned.
std::int32_t TRes::LoadSounds(const std::string& dir) {
    std::int32_t filed = 0;
    for (const std::string& path : listResourceFiles(_path + dir, false))
        filed += loadSound(path);
    return filed;
}

std::int32_t TRes::loadSound(const std::string& path) {
    Shelf<TSound>* sounds = soundMap();
    if (!sounds) return 0;
    std::unique_ptr<TSound> sound = _sound_loader(path);
    if (!sound) return 0;
    file(*sounds, _replaced_sounds, resourceKey(path), std::move(sound));
    return 1;
}

TRes::Shelf<TSound>* TRes::soundMap() {
    // When audioOpen fails, the next call with a loader set tries again.
    if (!_sounds && _sound_loader && platform::audioOpen())
        _sounds = std::make_unique<Shelf<TSound>>();
    return _sounds.get();
}

void TRes::setSoundLoader(SoundLoader loader) {
    _sound_loader = std::move(loader);
}

TSound* TRes::snd(std::string_view key) const {
    // snd() does not make the shelf, so before the first sound is filed every key gives nullptr.
    if (!_sounds) return nullptr;
    auto found = _sounds->find(key);
    return found == _sounds->end() ? nullptr : found->second.get();
}

std::unique_ptr<platform::Image> TRes::load_anim_img_row(const std::string& path,
                                                         std::int32_t flags) {
    std::unique_ptr<platform::Image> image = platform::Image::open(path, flags);
    if (!image) return nullptr;
    // The frame count is the integer quotient: a 100x32 sheet gives 3 frames of 32x32 and leaves 4
    // columns unused.
    const int side = image->sheetHeight();
    image->cutFrames(side, side, image->sheetWidth() / side);
    return image;
}

std::unique_ptr<platform::Image> TRes::load_anim_img_col(const std::string& path,
                                                         std::int32_t flags) {
    std::unique_ptr<platform::Image> image = platform::Image::open(path, flags);
    if (!image) return nullptr;
    // The same cut turned on its side: a 32x100 sheet gives 3 frames.
    const int side = image->sheetWidth();
    image->cutFrames(side, side, image->sheetHeight() / side);
    return image;
}

std::unique_ptr<platform::Image> TRes::load_anim_img_matrix(const std::string& path,
                                                            std::int32_t flags) {
    std::unique_ptr<platform::Image> image = platform::Image::open(path, flags);
    if (!image) return nullptr;
    const FrameGeometry frames = frameGeometry(path);
    if (!frames.valid) {
        platform::printLine("Image \"" + path +
                            "\": the frame size after \"@\" is not WxHxN; one frame is used");
        return image;
    }
    // Oversized frames are only reported; the cut still uses the named geometry.
    if (frames.width > image->sheetWidth() || frames.height > image->sheetHeight())
        platform::printLine("Image \"" + path + "\": frames are larger than the image");
    image->cutFrames(frames.width, frames.height, frames.count);
    return image;
}

std::int32_t TRes::load_item(const std::array<std::string, 2>& item) {
    const std::string& kind = item[0];
    const std::string& path = item[1];
    if (kind == "fnt") {
        fileFont(path);
        return 1;
    }
    if (kind == "img") {
        // Only an '@' in the file name selects frame cutting; a plain name opens as a single image
        // with default flags.
        const bool framed = resourceBaseName(path).find('@') != std::string_view::npos;
        std::unique_ptr<platform::Image> loaded =
            framed ? load_anim_img_matrix(path, -1) : platform::Image::open(path);
        if (!loaded) return 0;
        file(_images, _replaced_images, resourceKey(path), std::move(loaded));
        return 1;
    }
    if (kind == "sfx") return loadSound(path);
    return 0;
}

void TRes::releaseFontPixels() {
    // Only fonts on the shelf are released; fonts whose key a later file took over keep their
    // pixels.
    for (const auto& [key, font] : _fonts)
        font->releaseSheetPixels();
}

std::vector<std::string> TRes::fontKeys() const {
    std::vector<std::string> keys;
    // The shelf's map order makes the keys sorted.
    for (const auto& [key, font] : _fonts)
        keys.push_back(key);
    return keys;
}
