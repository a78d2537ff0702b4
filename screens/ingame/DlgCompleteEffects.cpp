// The level-complete dialog's effects: stars flying in, their sparkles, the
// statistic lines lighting up, sparkles over the solved picture and
// fireworks. Every tween is made by the dialog's maker and ends on
// `_fx_stop`; a particle is freed when its tween stops.
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "screens/ingame/DlgComplete.h"
#include "screens/ingame/ResultDialogParts.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <cmath>

namespace {

// The length of a star's fly-in. Its fade-in takes 60% of that, 0.252.
constexpr float STAR_FLY_SEC = 0.42f;
// A star starts at 2.6 times its size and shrinks to 1 with a back-out ease, so it slightly
// overshoots.
constexpr float STAR_START_SCALE = 2.6f;
// The 14 sparks of a star burst are spaced 360/14 ≈ 25.7 degrees apart, each jittered by up to ±8.
constexpr std::int32_t STAR_BURST = 14;
// The 18 sparks of a firework are spaced exactly 20 degrees apart.
constexpr std::int32_t FIREWORK_SPARKS = 18;
// The gold used for kept statistic lines and for star-burst sparks.
constexpr std::int32_t HELD_RGB = 0xFFE27A;
// The grey used for statistic lines whose resource was spent.
constexpr std::int32_t LOST_RGB = 0x9AA6B0;

// Maps the platform's random fraction r onto the range. between(55, 85) with r=0.5 gives 70.
float between(float lo, float hi) {
    return lo + (hi - lo) * platform::randomFloat();
}

} // namespace

// Every particle lives on _lyr_fx, so liveParticles counts it and stopEffects frees whatever is
// left of it.
TSprite* DlgComplete::particle(platform::Image* image, float x, float y, std::int32_t color,
                               float alpha) {
    TSprite* spark = TGui::create()->particle(image, x, y, _lyr_fx);
    spark->colorFromInt(color);
    spark->setAlpha(alpha);
    return spark;
}

// Returns 0 before the effect layer exists and after teardown.
std::int32_t DlgComplete::liveParticles() const {
    return _lyr_fx ? _lyr_fx->numChildren() : 0;
}

// Ends every effect and puts all animated parts back to their start state.
void DlgComplete::stopEffects() {
    // The tweens go first: stopping one frees the particle it moves.
    _fx_stop.raise(this);
    // Stars go back to invisible at scale 1, so only their place holders show until they are
    // animated again.
    for (Star& star : _stars) {
        if (star.period) star.period->stop();
        if (star.spr) {
            star.spr->setAlpha(0.0f);
            star.spr->setScale(1.0f, 1.0f);
        }
    }
    if (_firework_period) _firework_period->stop();
    if (_pic_period) _pic_period->stop();
    // Frees any particles still on the layer after the stop event.
    result_dialog::freeChildrenOf(_lyr_fx);
    if (_lantern_glow) _lantern_glow->setAlpha(0.0f);
    // The statistic lines go back to white at scale 1, undoing _animate_stat_fld.
    for (TTextField* field : {_fld_usedhints, _fld_mistakes})
        if (field) {
            field->setScale(1.0f, 1.0f);
            field->colorFromInt(0xFFFFFF);
        }
}

// Called only at the end of onShow, after the tiles and _stars_shown are set.
void DlgComplete::startEffects() {
    if (_pic_period && !_tiles.empty()) _pic_period->start();
    // Fireworks for a perfect score only.
    if (_firework_period && _stars_shown == 3) _firework_period->start();
}

// --- stars

void DlgComplete::_animate_star(std::int32_t index, float delay) {
    // Indices 0 to 2 are valid. onShow passes values below _stars_shown, which is at most 3.
    Star& star = _stars[static_cast<std::size_t>(index)];
    if (!star.spr) return;
    // Index 0 maps to event a, 1 to b, and any other index to c.
    Event<BTween>* shown = index == 0 ? &star_a_show : index == 1 ? &star_b_show : &star_c_show;
    star.spr->setAlpha(0.0f);
    star.spr->setScale(STAR_START_SCALE, STAR_START_SCALE);
    // After the delay, scale and fade run together. When they end, the star's event is raised,
    // which leads through onStarA, onStarB or onStarC to starShown.
    _tw->target(star.spr)
        ->seq()
        ->Wait(delay)
        ->pack()
        ->ScaleTo(1.0f, 1.0f, STAR_FLY_SEC, BackOut::instance())
        ->AlphaFromTo(0.0f, 1.0f, STAR_FLY_SEC * 0.6f)
        ->x()
        ->x()
        ->whenEnd(FHandler::create<&FEvent::raise>(shown)->auto_())
        ->run();
}

std::int32_t DlgComplete::onStarA() {
    starShown(0);
    return 0;
}
std::int32_t DlgComplete::onStarB() {
    starShown(1);
    return 0;
}
std::int32_t DlgComplete::onStarC() {
    starShown(2);
    return 0;
}

// Bursts once, then keeps sparkling on that star's ticker until stopEffects.
void DlgComplete::starShown(std::int32_t index) {
    _star_light_fx(index);
    if (Period* period = _stars[static_cast<std::size_t>(index)].period.get()) period->start();
}

// A ring of sparkles bursting out of the landed star.
void DlgComplete::_star_light_fx(std::int32_t index) {
    const Star& star = _stars[static_cast<std::size_t>(index)];
    // Without sparkle images there is no burst.
    if (_sparkles.empty()) return;
    for (std::int32_t i = 0; i < STAR_BURST; ++i) {
        // The sparks cycle through the sparkle images by index.
        platform::Image* image = _sparkles[static_cast<std::size_t>(i) % _sparkles.size()];
        TSprite* spark = particle(image, star.x, star.y, HELD_RGB, 1.0f);
        // For example, spark 7 aims at 180 degrees plus or minus 8.
        const float angle = 360.0f * static_cast<float>(i) / STAR_BURST + between(-8, 8);
        // Each spark moves 55 to 85 outwards and fades to 0 over 0.6, and is freed when its tween
        // stops.
        _tw->target(spark)
            ->pack()
            ->MoveRadial(angle, between(55, 85), 0.6f, QuadOut::instance())
            ->AlphaFromTo(1.0f, 0.0f, 0.6f)
            ->x()
            ->freeTargetWhenStop()
            ->run();
    }
}

std::int32_t DlgComplete::onStarAPeriod() {
    starSparkle(0);
    return 0;
}
std::int32_t DlgComplete::onStarBPeriod() {
    starSparkle(1);
    return 0;
}
std::int32_t DlgComplete::onStarCPeriod() {
    starSparkle(2);
    return 0;
}

// A sparkle on a random point of the star's shape.
void DlgComplete::starSparkle(std::int32_t index) {
    Star& star = _stars[static_cast<std::size_t>(index)];
    if (!star.area || _particles.empty()) return;
    float x = 0, y = 0;
    // The offset is relative to the star's centre. If the area yields no point, this tick makes no
    // sparkle.
    if (!star.area->out_rndf(x, y)) return;
    const auto pick = platform::randomInt(0, static_cast<std::int32_t>(_sparkles.size()) - 1);
    TSprite* spark =
        particle(_sparkles[static_cast<std::size_t>(pick)], star.x + x, star.y + y, 0xFFFFFF, 0.9f);
    // The spark's duration is 0.4 to 0.7, on the dialog's maker, so _fx_stop also reaches it.
    TGui::create()->pfx_frame(spark, between(0.4f, 0.7f), _tw.get());
}

// --- statistic lines

void DlgComplete::_animate_stat_fld(TTextField* field, bool held, float delay) {
    // A lost line only turns grey and does not pulse. A kept line turns gold, grows to 1.12 over
    // 0.15 after the delay, then shrinks back over 0.25.
    if (!field) return;
    if (!held) {
        field->colorFromInt(LOST_RGB);
        return;
    }
    field->colorFromInt(HELD_RGB);
    _tw->target(field)
        ->seq()
        ->Wait(delay)
        ->ScaleTo(1.12f, 1.12f, 0.15f, QuadOut::instance())
        ->ScaleTo(1.0f, 1.0f, 0.25f, QuadIn::instance())
        ->x()
        ->run();
}

// --- the picture and fireworks

std::int32_t DlgComplete::onPicParticleTick() {
    pic_particle();
    return 0;
}

void DlgComplete::pic_particle() {
    // Does nothing until buildPicture has made tiles and the particle image has loaded.
    if (_tiles.empty() || !_img_pic_particle) return;
    const auto i = static_cast<std::size_t>(
        platform::randomInt(0, static_cast<std::int32_t>(_tiles.size()) - 1));
    const TSprite* tile = _tiles[i];
    // Tile positions are relative to the picture layer. Adding the layer's offset turns them into
    // window coordinates for the effect layer, plus a jitter of ±6.
    const float x = _lyr_picture->_x + tile->_x + between(-6, 6);
    const float y = _lyr_picture->_y + tile->_y + between(-6, 6);
    // The spark takes the colour of the tile it rises from.
    TSprite* spark = particle(_img_pic_particle, x, y, _tile_colors[i], 0.8f);
    TGui::create()->pfx_frame(spark, between(0.5f, 0.9f), _tw.get());
}

std::int32_t DlgComplete::onFireworkTick() {
    // Over the upper half of the window, clear of the caption.
    fx_firework(between(-330, 330), between(-230, -60));
    // Listeners of firework are told after the sparks exist.
    firework.raise(this);
    return 0;
}

// One colour and one base reach serve the whole burst. Each spark travels 0.8 to 1.1 times the
// reach, so a reach of 70 gives 56 to 77.
void DlgComplete::fx_firework(float x, float y) {
    if (_particles.empty() || _sparkle_colors.empty()) return;
    // The same index picks the colour and its start alpha.
    const auto c = static_cast<std::size_t>(
        platform::randomInt(0, static_cast<std::int32_t>(_sparkle_colors.size()) - 1));
    const float reach = between(50, 90);
    for (std::int32_t i = 0; i < FIREWORK_SPARKS; ++i) {
        platform::Image* image = _particles[static_cast<std::size_t>(i) % _particles.size()];
        TSprite* spark = particle(image, x, y, _sparkle_colors[c], _sparkle_alpha[c]);
        const float angle = 360.0f * static_cast<float>(i) / FIREWORK_SPARKS;
        const float sec = between(0.7f, 1.0f);
        // Each spark fades from its colour's alpha to 0 over its own duration, then is freed.
        _tw->target(spark)
            ->pack()
            ->MoveRadial(angle, reach * between(0.8f, 1.1f), sec, QuartOut::instance())
            ->AlphaFromTo(_sparkle_alpha[c], 0.0f, sec, QuadIn::instance())
            ->x()
            ->freeTargetWhenStop()
            ->run();
    }
}
