#include "puzzle/game/FairyFlight.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/FloatPoint.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/FrameTween.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Scale.h"
#include "platform/System.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/GameTweens.h"
#include "puzzle/game/SpriteTail.h"
#include "puzzle/game/TGame.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels per second; short flights take at least MIN_FLIGHT seconds.
constexpr float FLIGHT_SPEED = 700.0f;
constexpr float MIN_FLIGHT = 0.5f;
constexpr float MAX_FLIGHT = 1.2f;
// A sparkle every this many pixels of the way.
constexpr float TRAIL_STEP = 9.0f;

// A sparkle of the trail: it drifts a little, shrinks and fades.
void sparkle(void* object, FloatPoint* at, TSprite*) {
    auto* bar = static_cast<BarHints*>(object);
    TGame* game = GameModule::game;
    if (!game) return;
    platform::Image* image =
        platform::randomInt(0, 1) ? bar->_img_particle_b : bar->_img_particle_c;
    TSprite* spark = TSprite::create(image);
    spark->blend(4);
    spark->colorFromInt(platform::randomInt(0, 1) ? 0xFFF4B0 : 0xB8F0FF);
    spark->pos(at->_x, at->_y);
    const float size = randomBetween(0.5f, 1.0f);
    spark->setScale(size, size);
    game->lyrParticles->addChild(spark);
    const float life = randomBetween(0.35f, 0.6f);
    UpdateEvent* update = game->update.get();
    // One draw per statement: arguments are evaluated in an order each
    // compiler picks, and a seed must give the same flight with every one.
    const float fall = randomBetween(4, 14);
    const float drift = randomBetween(-8, 8);
    tieToGame(Move::by(spark, drift, fall, life, nullptr, update), spark)->run();
    tieToGame(Scale::too(spark, 0.1f, 0.1f, life, nullptr, update), spark)->run();
    freeTargetAtEnd(tieToGame(Alpha::Too(spark, 0.0f, life, nullptr, update), spark), spark)->run();
}

} // namespace

FairyFlight::~FairyFlight() {
    drop();
}

void FairyFlight::start(float x0, float y0, float x1, float y1) {
    TGame* game = GameModule::game;
    if (!game) return;
    _fairy = TSprite::create(_bar->_img_fairy_fly);
    // Particle-layer coordinates from screen ones.
    const float ox = game->lyrParticles->_abs._x;
    const float oy = game->lyrParticles->_abs._y;
    _fairy->pos(x0 - ox, y0 - oy);
    game->lyrParticles->addChild(_fairy);
    UpdateEvent* update = game->update.get();
    const float way = std::hypot(x1 - x0, y1 - y0);
    const float sec = std::clamp(way / FLIGHT_SPEED, MIN_FLIGHT, MAX_FLIGHT);
    tieToGame(FrameTween::fromTo(_fairy, 0, -1, 0.24f, update)->loop(), _fairy)->run();
    _tail = SpriteTail::create(_fairy, update, TRAIL_STEP, &sparkle, _bar, 1);
    Move* move = Move::FromTo(_fairy, x0 - ox, y0 - oy, x1 - ox, y1 - oy, sec,
                              SineInOut::instance(), update);
    tieToGame(move, _fairy);
    move->whenEnd(FHandler::create<&FairyFlight::onEnd>(this));
    move->whenFree(FHandler::create<&FairyFlight::onTweenFree>(this));
    _tween = move;
    move->run();
}

std::int32_t FairyFlight::onEnd(ObjectFree*, FEvent*) {
    // The tween goes back to its pool by itself after its end.
    _tween = nullptr;
    _bar->arrived(this);
    return 0;
}

std::int32_t FairyFlight::onTweenFree(ObjectFree*, FEvent*) {
    _tween = nullptr;
    return 0;
}

void FairyFlight::drop() {
    if (BTween* tween = _tween) {
        _tween = nullptr;
        tween->poolFree();
    }
    // Freeing the fairy frees her trail and her wing-beat tween.
    freeAndNull(_fairy);
    _tail = nullptr;
    cell = nullptr;
}
