#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "startup/LoadList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FEvent;
class FHandler;
class Rectangle;
class TSprite;
class TweenMaker;
namespace platform {
class Image;
}

// Loads the game's resources a slice per frame, so that the window stays
// responsive, while a loading bar fills on the start-up colour and an
// optional splash picture (supplied by a distributor) fades in and out.
// When both are done it builds the screens (TGui, TMenu, TGame) and sets
// APP::ready, which ends the preload phase of the frame loop.
//
// Splash picture: an embedded "assets/splash.png", ".jpg" or ".bmp" (in that
// order), else the first file of the working folder whose name starts with
// "splash" and ends in ".png", ".jpg" or ".bmp", in any letter case. One that
// cannot be read is reported on standard output and skipped.
class Preloader : public ObjectFree {
public:
    using Clock = std::int32_t (*)();
    using EmbeddedCheck = bool (*)(const std::string& path);

    // The preloader (made once), bound to APP::preload. The splash is looked
    // for in `splash_folder` (empty: the working folder); a splash found
    // starts fading in at once.
    static Preloader* create(const std::string& splash_folder = "");
    static Preloader* instance() { return _single.get(); }
    // Unbinds and drops the preloader and its pictures (tests).
    static void destroy();

    // The splash pictures to show: "incbin::" + the embedded one, else the
    // file found in `folder`; at most one entry.
    static std::vector<std::string> findSplash(const std::string& folder,
                                               EmbeddedCheck embedded = nullptr);

    Preloader();
    ~Preloader() override;

    // What is loaded, in order (the game's list unless set before
    // APP::preload), and what is built once everything is loaded (TGui,
    // TMenu, TGame unless set).
    void setItems(std::vector<load_list::Item> items) {
        _items = std::move(items);
        _items_set = true;
    }
    void setScreenMaker(std::function<void()> maker) { _make_screens = std::move(maker); }
    // The millisecond clock the loading budget is measured with.
    void setClock(Clock clock) { _clock = clock; }

    std::int32_t onPreload();
    std::int32_t onUpdate();
    // Loaded items / all items: 0 before loading, exactly 1 after.
    float progress() const;
    void onLoaded();
    // The next splash sprite (its picture loaded), or nothing at the end of
    // the list or for a picture that cannot be read.
    TSprite* next_splash();
    std::int32_t onNextSplash();
    std::int32_t onSplashShown();
    void hide_last_splash();
    std::int32_t onSplashHidden();
    void onComplete();

    bool isLoaded() const { return _loaded; }
    bool isComplete() const { return _complete; }
    const std::vector<std::string>& splashList() const { return _splash_list; }
    std::int32_t itemCount() const { return static_cast<std::int32_t>(_items.size()); }

    // --- fields, in their declared order
    std::int32_t limit_ms = 33;
    TweenMaker* tw = nullptr;
    Binding _eh_update;
    std::vector<std::string> _splash_list;
    std::int32_t _splash_index = 0;
    TSprite* _splash_spr = nullptr;
    Binding _eh_splash_shown;
    Binding _eh_next_splash;
    float _splash_fade_time = 1.0f;
    float _splash_wait_time = 0.777f;
    std::int32_t _index = 0;

private:
    void loadItem(std::int32_t index);
    // The loading bar, title and spark, built from the first items.
    void buildView();
    void updateView();
    void dropView();
    void makeScreens();

    static inline std::unique_ptr<Preloader> _single;
    std::vector<load_list::Item> _items;
    bool _items_set = false;
    std::function<void()> _make_screens;
    Clock _clock = nullptr;
    bool _loaded = false;
    bool _complete = false;
    // The current splash has finished fading in.
    bool _splash_opaque = false;
    Binding _eh_preload;
    std::vector<std::unique_ptr<platform::Image>> _splash_images;
    TSprite* _view = nullptr;
    TSprite* _bar_fill = nullptr;
    TSprite* _bar_spark = nullptr;
    Rectangle* _bar_rect = nullptr;
    float _bar_width = 0;
};
