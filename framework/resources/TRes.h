#pragma once

#include "framework/resources/BitmapFont.h"
#include "framework/resources/TSound.h"
#include "platform/Graphics.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The resource registry: images, bitmap fonts and sound effects filed under
// short keys (see ResourceName.h). Everything it loads lives for the whole
// run; a later file with the same key takes the key over, and the object it
// replaces is kept alive so that pointers handed out earlier stay valid.
// Filing an image reads only its file's header; its pixels are decoded when
// it is first drawn or read (see platform::Image::open).
//
// Folders are embedded ("incbin::assets/", the game's root) or on disk.
// Sounds are filed only while an audio output is open and the audio module
// has installed a SoundLoader; without them there is no sound map and snd()
// gives nullptr for every key.
class TRes {
public:
    static constexpr std::string_view DEFAULT_PATH = "incbin::assets/";

    // The registry of the game, made on first use and kept for the whole run.
    static TRes& instance();
    // A registry of its own over another root folder (tools and tests).
    static std::unique_ptr<TRes> create(std::string path = std::string(DEFAULT_PATH));
    virtual ~TRes() = default;

    // Every "png" or "jpg" file below _path + dir, sub-folders included.
    // Returns how many images were filed.
    virtual std::int32_t LoadImages(const std::string& dir);
    // Files one image unless the extension is not "png" or "jpg"; a name with
    // "@" is cut into frames (load_anim_img_matrix). Returns 1 when filed.
    virtual std::int32_t loadImage(const std::string& path);
    virtual platform::Image* image(std::string_view key) const;
    // A font for every "png" in _path + "fonts/"; returns how many.
    virtual std::int32_t LoadFonts();
    virtual BitmapFont* font(std::string_view key) const;
    // Files a copy of a font (sharing its sheet and glyphs) under a second
    // key, to be given its own spacing; nullptr when `key` has no font.
    virtual BitmapFont* DuplicateFont(std::string_view key, const std::string& newKey);
    // Every file directly in _path + dir as a sound; returns how many loaded.
    virtual std::int32_t LoadSounds(const std::string& dir);
    // Square frames as tall as the image, side by side.
    virtual std::unique_ptr<platform::Image> load_anim_img_row(const std::string& path,
                                                               std::int32_t flags);
    // Square frames as wide as the image, one under the other.
    virtual std::unique_ptr<platform::Image> load_anim_img_col(const std::string& path,
                                                               std::int32_t flags);
    // Frames as the "@WxHxN" part of the name gives them; one frame when the
    // name has none (a malformed one is reported).
    virtual std::unique_ptr<platform::Image> load_anim_img_matrix(const std::string& path,
                                                                  std::int32_t flags);
    virtual TSound* snd(std::string_view key) const;
    // Loads one (kind, path) item: "fnt" a grid font, "img" an image (any
    // extension), "sfx" a sound (skipped without a sound map); other kinds
    // are ignored. Returns 1 when something was filed.
    virtual std::int32_t load_item(const std::array<std::string, 2>& item);

    // Where sounds come from; installed by the audio module.
    void setSoundLoader(SoundLoader loader);
    // Sorted keys of the fonts filed so far.
    std::vector<std::string> fontKeys() const;
    // Lets every font sheet's decoded pixels go once the screens are made:
    // glyphs draw from the textures, and a text rendered later decodes its
    // sheet again.
    void releaseFontPixels();

    std::string _path;

protected:
    explicit TRes(std::string path) : _path(std::move(path)) {}

private:
    template <class T> using Shelf = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    template <class T>
    static void file(Shelf<T>& shelf, std::vector<std::unique_ptr<T>>& replaced, std::string key,
                     std::unique_ptr<T> object);
    void fileFont(const std::string& path);
    std::int32_t loadSound(const std::string& path);
    // The sound map, made when sounds can be filed; nullptr otherwise.
    Shelf<TSound>* soundMap();

    std::unique_ptr<Shelf<TSound>> _sounds;
    Shelf<platform::Image> _images;
    Shelf<BitmapFont> _fonts;
    SoundLoader _sound_loader;
    // Objects whose key a later file took over.
    std::vector<std::unique_ptr<platform::Image>> _replaced_images;
    std::vector<std::unique_ptr<BitmapFont>> _replaced_fonts;
    std::vector<std::unique_ptr<TSound>> _replaced_sounds;
};
