/*
 * Runs the start-up phase of loading and splash pictures. create() binds onPreload to APP::preload
 * and starts fading in the splash it finds. onPreload loads the first items and builds the loading
 * view, then onUpdate loads further items each frame within limit_ms and updates the bar. onLoaded
 * builds the screens, but completion (APP::ready = 1 in onComplete) waits for the splash chain:
 * fade in (onSplashShown), then fade out (onSplashHidden). _loaded and _splash_opaque let either
 * side finish first: whichever of onLoaded and onSplashShown runs second starts hiding the last
 * splash.
 */
#include "startup/Preloader.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/Rectangle.h"
#include "framework/resources/ResourceName.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "platform/System.h"
#include "puzzle/game/TGame.h"
#include "screens/ingame/IngameDialogs.h"
#include "screens/menu/TMenu.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

namespace {

// The order is the embedded lookup's order, and findSplash stops at the first hit; the same list
// also filters the folder's files.
constexpr const char* SPLASH_EXTENSIONS[] = {"png", "jpg", "bmp"};

// The most pixels a splash picture may have: four screens' worth (twice the
// screen in each direction, for sharp scaling on any display), and never
// less than four 1920 x 1080 screens. A larger picture is only ever shown
// shrunk, so decoding it would cost memory for nothing.
std::int64_t splashPixelLimit() {
    // The floor is 1920 x 1080 = 2,073,600 pixels. A 2560 x 1440 desktop gives 3,686,400, so the
    // limit is 14,745,600; a 1366 x 768 desktop falls under the floor, so the limit is 8,294,400.
    // The products are taken in 64 bits so that they cannot overflow int.
    const platform::TGraphicsMode desktop = platform::desktopMode();
    const std::int64_t screen = std::max<std::int64_t>(std::int64_t{desktop.width} * desktop.height,
                                                       std::int64_t{1920} * 1080);
    return 4 * screen;
}

// Why the splash picture at `source` is not decoded, judged from its header
// alone; empty when it may be.
std::string splashSizeProblem(const std::string& source) {
    // Only the header is read. A 4000 x 3000 picture (12,000,000 pixels) on a 1366 x 768 desktop
    // exceeds 8,294,400 and gets the size message. A header that cannot be read gives the loader's
    // error, or "not a picture" when that error is empty.
    int width = 0, height = 0;
    std::string error;
    if (!platform::loadImageSize(source, width, height, &error))
        return error.empty() ? std::string("not a picture") : error;
    const std::int64_t limit = splashPixelLimit();
    if (std::int64_t{width} * height <= limit) return {};
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " is larger than the screen needs (at most " + std::to_string(limit) + " pixels)";
}

// The loading screen, from the screen's middle.
constexpr float TITLE_Y = -90.0f;
constexpr float BAR_Y = 70.0f;
constexpr float BAR_SCALE = 1.5f;
constexpr float LABEL_GAP = 14.0f;
constexpr float VIEW_FADE_TIME = 0.3f;

// This is the default EmbeddedCheck; findSplash takes another one so the lookup can be replaced.
bool embeddedFile(const std::string& path) {
    return platform::findEmbedded(path).data() != nullptr;
}

// Only ASCII letters change, so "Splash.PNG" matches the lowercase prefix and extension tests
// while other bytes stay as they are.
std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

Preloader::Preloader() = default;

Preloader::~Preloader() = default;

// A second call returns the existing preloader and ignores its splash_folder. The clock and the
// tween maker are set before onNextSplash because the splash fade starts here, before APP::preload
// fires.
Preloader* Preloader::create(const std::string& splash_folder) {
    if (_single) return _single.get();
    _single = std::make_unique<Preloader>();
    Preloader* loader = _single.get();
    loader->_isExist = 1;
    loader->_clock = platform::millis;
    loader->_eh_preload = Binding(APP::preload->bind<&Preloader::onPreload>(loader, 1));
    loader->tw = TweenMaker::create(APP::update.get());
    loader->_splash_list = findSplash(splash_folder.empty() ? "./" : splash_folder);
    if (!loader->_splash_list.empty()) loader->onNextSplash();
    return loader;
}

// The bindings are dropped before anything is freed, so no handler reaches a half-freed preloader.
void Preloader::destroy() {
    Preloader* loader = _single.get();
    if (!loader) return;
    loader->_eh_preload.reset();
    loader->_eh_update.reset();
    if (loader->_view) loader->_view->free();
    loader->_view = nullptr;
    if (loader->_splash_spr) loader->_splash_spr->free();
    loader->_splash_spr = nullptr;
    freeAndNull(loader->_bar_rect);
    // Tweens of the splash and the view stop with the application's update
    // handlers their tests clear; the maker itself goes now.
    freeAndNull(loader->tw);
    _single.reset();
}

// The embedded picture wins outright. Otherwise the folder's entries are tested on their
// lowercased name ("splash" prefix, listed extension) but stored with their original spelling.
// Entries fileExists rejects are skipped, and the first match in listFolder's order is the one
// kept.
std::vector<std::string> Preloader::findSplash(const std::string& folder, EmbeddedCheck embedded) {
    if (!embedded) embedded = embeddedFile;
    std::vector<std::string> found;
    for (const char* ext : SPLASH_EXTENSIONS) {
        const std::string path = std::string("assets/splash.") + ext;
        if (embedded(path)) {
            found.push_back(std::string(platform::kIncbinPrefix) + path);
            break;
        }
    }
    if (found.empty()) {
        std::string dir = folder.empty() ? "./" : folder;
        // dir is never empty here, because an empty folder became "./", so back() is valid.
        if (dir.back() != '/') dir += '/';
        for (const std::string& name : platform::listFolder(dir)) {
            const std::string lower = lowerCase(name);
            if (lower.rfind("splash", 0) != 0) continue;
            const std::string ext = resourceExtension(lower);
            if (std::find(std::begin(SPLASH_EXTENSIONS), std::end(SPLASH_EXTENSIONS), ext) ==
                std::end(SPLASH_EXTENSIONS))
                continue;
            if (!platform::fileExists(dir + name)) continue;
            found.push_back(dir + name);
        }
    }
    if (found.size() > 1) found.resize(1);
    return found;
}

// --- loading

std::int32_t Preloader::onPreload() {
    // ready = 0 holds the frame loop in its preload phase until onComplete. Items given through
    // setItems beforehand are kept. The update binding is made only once, so a repeated preload
    // does not bind twice.
    APP::ready = 0;
    platform::setClearColor(0, 53, 101);
    _index = 0;
    _loaded = false;
    if (!_items_set) _items = load_list::gameItems();
    if (!_eh_update) _eh_update = Binding(APP::update->bind<&Preloader::onUpdate>(this));
    // What the loading screen shows is there before its first frame.
    const std::int32_t first = std::min<std::int32_t>(load_list::FIRST_ITEMS, itemCount());
    // These items are loaded synchronously so that buildView finds the title, bar, spark and font.
    // If the list has fewer than FIRST_ITEMS, everything is loaded here and the first onUpdate
    // goes straight to onLoaded.
    while (_index < first)
        loadItem(_index++);
    buildView();
    return 0;
}

void Preloader::loadItem(std::int32_t index) {
    TRes::instance().load_item(_items[static_cast<std::size_t>(index)]);
}

std::int32_t Preloader::onUpdate() {
    if (_loaded) return 0;
    // The last item overran the previous frame's budget: build now.
    if (_index >= itemCount()) {
        onLoaded();
        return 0;
    }
    // With limit_ms 33 and items of 20 ms each, the first item ends at 20 ms and the loop goes on;
    // the second ends at 40 ms and the loop breaks, so two items load per frame.
    const std::int32_t start = _clock();
    // One item at least, so that a slow item overruns the budget instead of
    // stalling the loading.
    while (_index < itemCount()) {
        loadItem(_index++);
        if (_clock() - start >= limit_ms) break;
    }
    updateView();
    // onLoaded is called in this frame only if the budget is not yet spent; otherwise the check at
    // the top of the next frame calls it.
    if (_index >= itemCount() && _clock() - start < limit_ms) onLoaded();
    return 0;
}

float Preloader::progress() const {
    // An empty list reads 0 until loaded, then 1. Otherwise 3 of 12 items gives 0.25.
    if (_items.empty()) return _loaded ? 1.0f : 0.0f;
    if (_index >= itemCount()) return 1.0f;
    return static_cast<float>(_index) / static_cast<float>(itemCount());
}

// _loaded makes this idempotent. With no splash, loading completes at once. An opaque splash
// starts fading out. A splash still fading in is hidden by onSplashShown, which sees _loaded.
void Preloader::onLoaded() {
    if (_loaded) return;
    _loaded = true;
    _eh_update.reset();
    makeScreens();
    // The screens' texts are rendered; the font sheets' pixels can go.
    TRes::instance().releaseFontPixels();
    if (!_splash_spr)
        onComplete();
    else if (_splash_opaque)
        hide_last_splash();
    // Otherwise the splash finishes fading in first (onSplashShown).
}

void Preloader::makeScreens() {
    if (_make_screens) {
        _make_screens();
        return;
    }
    TGui::create();
    TMenu::create();
    // An existing TGame is kept; only a missing one is made.
    if (!TGame::instance()) TGame::create(std::make_unique<IngameDialogs>());
}

void Preloader::onComplete() {
    // onLoaded, onNextSplash, hide_last_splash and onSplashHidden all reach this, so _complete
    // keeps it to one run.
    if (_complete) return;
    _complete = true;
    dropView();
    APP::ready = 1;
}

// --- splash pictures

TSprite* Preloader::next_splash() {
    while (_splash_index < static_cast<std::int32_t>(_splash_list.size())) {
        // The index advances before the picture is tried, so a picture that cannot be used is
        // reported once and the loop moves to the next one. The Image stays owned by
        // _splash_images while the sprite uses it.
        const std::string& source = _splash_list[static_cast<std::size_t>(_splash_index++)];
        std::string error = splashSizeProblem(source);
        platform::Pixmap pixels;
        if (error.empty()) pixels = platform::loadPixmap(source, &error);
        std::unique_ptr<platform::Image> image =
            pixels.width() > 0 ? platform::Image::create(std::move(pixels)) : nullptr;
        if (!image) {
            platform::printLine("The splash picture \"" + source + "\" cannot be shown (" +
                                (error.empty() ? std::string("not a picture") : error) +
                                "); starting without it.");
            continue;
        }
        image->midHandle();
        TSprite* sprite = TSprite::create(image.get());
        _splash_images.push_back(std::move(image));
        // A picture larger than the screen is shown whole.
        const float fit = std::min({1.0f, static_cast<float>(APP::width) / sprite->width(),
                                    static_cast<float>(APP::height) / sprite->height()});
        if (fit > 0) sprite->setScale(fit, fit);
        TSprite* top = APP::top_layer;
        if (top) {
            // The sprite goes just below the top layer's last child.
            if (top->numChildren() > 0)
                top->addChildAt(sprite, top->numChildren() - 1);
            else
                top->addChild(sprite);
        }
        return sprite;
    }
    return nullptr;
}

std::int32_t Preloader::onNextSplash() {
    TSprite* sprite = next_splash();
    // If no current splash exists and loading is done, completion happens here; if loading is not
    // done, onLoaded completes instead, because _splash_spr is null.
    if (!sprite) {
        // Nothing (more) to show: loading alone decides.
        if (!_splash_spr && _loaded) onComplete();
        return 0;
    }
    _splash_spr = sprite;
    _splash_opaque = false;
    sprite->setAlpha(0);
    tw->target(sprite)
        ->AlphaFromTo(0, 1.0f, _splash_fade_time)
        ->whenEnd(FHandler::create<&Preloader::onSplashShown>(this)->auto_())
        ->run();
    return 0;
}

std::int32_t Preloader::onSplashShown() {
    _splash_opaque = true;
    // The shown sprite waits, fades out and is freed by its own tween while the next one fades in
    // over it. _splash_spr is cleared first so that onNextSplash's completion test sees no current
    // splash if the next picture fails.
    if (_splash_index < static_cast<std::int32_t>(_splash_list.size())) {
        // The next one follows once this one has been seen.
        TSprite* shown = _splash_spr;
        tw->target(shown)
            ->seq()
            ->Wait(_splash_wait_time)
            ->AlphaTo(0, _splash_fade_time)
            ->x()
            ->freeTargetWhenFree()
            ->run();
        _splash_spr = nullptr;
        onNextSplash();
        return 0;
    }
    // If loading is not done yet, onLoaded does the hiding later, because _splash_opaque is now
    // set.
    if (_loaded) hide_last_splash();
    return 0;
}

void Preloader::hide_last_splash() {
    if (!_splash_spr) {
        onComplete();
        return;
    }
    // The fade starts from the current alpha, not from 1.
    tw->target(_splash_spr)
        ->AlphaFromTo(_splash_spr->_alpha, 0, _splash_fade_time)
        ->whenEnd(FHandler::create<&Preloader::onSplashHidden>(this)->auto_())
        ->run();
}

std::int32_t Preloader::onSplashHidden() {
    if (_splash_spr) _splash_spr->free();
    _splash_spr = nullptr;
    // Nothing shows the pictures any more.
    _splash_images.clear();
    onComplete();
    return 0;
}

// --- the loading screen

void Preloader::buildView() {
    // Nothing is built without APP::layer, and a view that already exists is not built again.
    if (_view || !APP::layer) return;
    const TRes& res = TRes::instance();
    _view = TSprite::create();
    APP::layer->addChild(_view);
    if (platform::Image* title = res.image("title")) {
        TSprite* picture = TSprite::create(title);
        picture->pos(0, TITLE_Y);
        _view->addChild(picture);
    }
    if (platform::Image* bar = res.image("volume-slider"); bar && bar->frameCount() >= 2) {
        // Frame 1 of the slider is drawn as the empty track and frame 0 as the fill. Only the fill
        // is cropped, through _bar_rect, which gets its width in updateView.
        TSprite* empty = TSprite::create(bar)->frame(1);
        empty->pos(0, BAR_Y);
        empty->setScale(BAR_SCALE, BAR_SCALE);
        _view->addChild(empty);
        _bar_fill = TSprite::create(bar)->frame(0);
        _bar_fill->pos(0, BAR_Y);
        _bar_fill->setScale(BAR_SCALE, BAR_SCALE);
        _view->addChild(_bar_fill);
        _bar_width = static_cast<float>(bar->width());
        _bar_rect = Rectangle::Create(0, 0, 0, static_cast<float>(bar->height()));
        _bar_spark = TSprite::create(res.image("sparkle-round-4-glow-16"));
        _bar_spark->blend(platform::LIGHTBLEND);
        _bar_spark->setScale(2.5f, 2.5f);
        _view->addChild(_bar_spark);
        if (BitmapFont* font = res.font("dlg_24")) {
            TTextField* label = TTextField::create(font, "", 0);
            label->_text_align = 0;
            label->text("Loading...");
            // With a bar 20 px high, the label sits at 70 + 15 + 14 = 99, just under the scaled
            // bar.
            label->pos(0, BAR_Y + bar->height() * BAR_SCALE * 0.5f + LABEL_GAP);
            _view->addChild(label);
        }
    }
    updateView();
}

void Preloader::updateView() {
    if (!_bar_fill || !_bar_rect) return;
    // With a bar 200 wide at progress 0.25, filled is 50, so the fill is cropped to 50 px and the
    // spark goes to (50 − 100) × 1.5 = −75 from the middle. At 0 filled the spark is hidden.
    const float filled = _bar_width * progress();
    _bar_rect->set(0, 0, filled, _bar_rect->height);
    _bar_fill->setImgRect(_bar_rect);
    if (_bar_spark) {
        _bar_spark->pos((filled - _bar_width * 0.5f) * BAR_SCALE, BAR_Y);
        _bar_spark->setAlpha(filled > 0 ? 0.8f : 0.0f);
    }
}

void Preloader::dropView() {
    if (!_view || !tw) return;
    TSprite* view = _view;
    // The pointers are cleared before the fade, so updateView leaves the dying view alone; the
    // tween frees the view when the fade ends.
    _view = nullptr;
    _bar_fill = nullptr;
    _bar_spark = nullptr;
    // The menu fades in over it while it fades away.
    tw->target(view)->AlphaTo(0, VIEW_FADE_TIME)->freeTargetWhenFree()->run();
}
