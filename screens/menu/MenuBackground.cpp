/*
 * Keeps one animated background for the main menu. create loads its images, makes a tween maker
 * and a sparkle period on the menu's update, and binds the application's start event. onStart then
 * puts the picture at the back of the menu's background layer, starts the period and builds the
 * water animation. On each period tick, onWaterSparkles adds two light-blended sparks that drift
 * and fade. destroy unbinds start first, then frees the pieces before dropping the instance.
 */
#include "screens/menu/MenuBackground.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/ticks/Period.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/ImageTween.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/TOptions.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "screens/menu/TMenu.h"

#include <string>
#include <vector>

namespace {

// Sparks rise from this band over the water (menu coordinates).
constexpr float SPARK_TOP = 412.0f;
constexpr float SPARK_BAND = 106.0f;
// How far in from the screen edge sparks may start: the lake's wooded
// shores reach further in on the wide window.
constexpr float SPARK_REACH_WIDE = 473.0f;
constexpr float SPARK_REACH_COMPACT = 304.0f;

float randomUpTo(float limit) {
    return platform::randomFloat() * limit;
}

} // namespace

MenuBackground::MenuBackground() = default;

MenuBackground::~MenuBackground() = default;

MenuBackground* MenuBackground::create(TMenu* menu) {
    // Later calls return the first background and ignore the menu they pass.
    if (_instance) return _instance.get();
    _instance = std::make_unique<MenuBackground>();
    MenuBackground* bgn = _instance.get();
    bgn->_isExist = 1;
    bgn->_menu = menu;
    const TRes& res = TRes::instance();
    bgn->_img = res.image("bgn_menu");
    bgn->_pe_air = res.image("sparkle-round-4-glow-16");
    bgn->_bgn = TSprite::create(bgn->_img);
    bgn->tw = TweenMaker::create(menu->update.get())->AddFree(&menu->_free);
    bgn->_period_water_sparkles =
        Period::create(menu->update.get(), SPARKLE_PERIOD,
                       FHandler::create<&MenuBackground::onWaterSparkles>(bgn)->auto_());
    bgn->_eh_start = Binding(APP::start->bind<&MenuBackground::onStart>(bgn));
    return bgn;
}

void MenuBackground::destroy() {
    MenuBackground* bgn = _instance.get();
    if (!bgn) return;
    // Unbound first, so that a start raised during teardown cannot reach a half-freed background.
    bgn->_eh_start.reset();
    freeAndNull(bgn->_water);
    // The period frees its tick handler with itself.
    freeAndNull(bgn->_period_water_sparkles);
    freeAndNull(bgn->tw);
    // The picture goes with the menu's background layer when it is in it.
    if (bgn->_bgn && !bgn->_bgn->parent) bgn->_bgn->free();
    bgn->_bgn = nullptr;
    _instance.reset();
}

std::int32_t MenuBackground::onStart() {
    // Every step is guarded, so a second start neither re-adds the picture, restarts the period
    // nor builds another water animation.
    if (!_bgn->parent) _menu->layer_bgn->addChildAt(_bgn, 0);
    place();
    if (!_period_water_sparkles->isRunning()) _period_water_sparkles->start();
    _particle_colors = {0xFFEE00, 0xFF4444, 0x22EE22, 0x00AAFF, 0x8800FF,
                        0x0000FF, 0x0088EE, 0x00FF00, 0xFF0000, 0xFF8800};
    _particle_alphas = {0.52f, 0.777f, 0.777f, 0.52f, 0.777f, 1.0f, 0.777f, 1.0f, 1.0f, 0.777f};
    if (!_water) {
        const TRes& res = TRes::instance();
        std::vector<platform::Image*> frames;
        // Frames are looked up as water_00 to water_09; a frame that fails to load is skipped, and
        // with none the water stays absent.
        for (std::int32_t i = 0; i < NUM_WATER_FRAMES; ++i)
            if (platform::Image* frame = res.image("water_0" + std::to_string(i)))
                frames.push_back(frame);
        if (!frames.empty())
            _water = ImageTween::create(WATER_X, WATER_Y, frames, _bgn, WATER_FRAME_TIME,
                                        _menu->update.get(), 1);
    }
    return 0;
}

void MenuBackground::place() {
    if (_bgn) _bgn->pos(0, APP::center_y);
}

TSprite* MenuBackground::particle(platform::Image* image) {
    TSprite* spark = TSprite::create(image);
    spark->blend(platform::LIGHTBLEND);
    _menu->layer_bgn->addChild(spark);
    return spark;
}

std::int32_t MenuBackground::onWaterSparkles() {
    const TOptions* options = TOptions::instance();
    // With no options store, the wide window's reach is used.
    const bool wide = options ? options->widewin != 0 : true;
    const float reach = wide ? SPARK_REACH_WIDE : SPARK_REACH_COMPACT;
    for (std::int32_t side = 0; side < 2; ++side) {
        // Each spark's lifetime d lies between 2.05 and 5.2 seconds.
        const float d = 2.05f + randomUpTo(5.2f - 2.05f);
        TSprite* spark = particle(_pe_air);
        const float r = randomUpTo(reach);
        // Side 0 starts r in from the left edge, side 1 r in from the right: with center_x 640 and
        // r 100, x is -540 or 540.
        const float x = side == 0 ? r - APP::center_x : APP::center_x - r;
        spark->pos(x, SPARK_TOP + randomUpTo(SPARK_BAND));
        const float scale = 0.25f + randomUpTo(0.52f);
        spark->setScale(scale, scale);
        // One index picks both the colour and its peak alpha, so each colour fades in to its own
        // brightness.
        const auto entry = static_cast<std::size_t>(platform::randomInt(0, 9));
        spark->colorFromInt(_particle_colors[entry]);
        const float peak = _particle_alphas[entry];
        spark->setAlpha(peak);
        // The spark drifts 16 to 32 units toward an angle of 45 to 135 over d seconds. Meanwhile
        // it fades in to peak over the first half and out to 0 over the second, and the sprite is
        // freed with its tween.
        tw->target(spark)
            ->pack()
            ->MoveRadial(45.0f + randomUpTo(90.0f), 16.0f + randomUpTo(16.0f), d)
            ->seq()
            ->AlphaFromTo(0, peak, d / 2)
            ->AlphaTo(0, d / 2)
            ->x()
            ->x()
            ->freeTargetWhenFree()
            ->run();
    }
    return 0;
}
