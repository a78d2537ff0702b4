/*
 * Emits lantern motes. The constructor makes a Period ticker on the given update with a 0.22
 * period, calling onTick once started. Each tick makes one sprite at the lantern's flame, moves it
 * up while fading it out, and frees it when the fade ends. start and stop only switch the ticker,
 * and the destructor frees it.
 */
#include "puzzle/game/LanternGlow.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/ticks/Period.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/Move.h"
#include "platform/System.h"
#include "puzzle/game/GameTweens.h"

LanternGlow::LanternGlow(DisplayObject* lantern, DisplayObjectContainer* layer, UpdateEvent* update,
                         platform::Image* particle_a, platform::Image* particle_b)
    : _img_lantern_particle_a(particle_a), _img_lantern_particle_b(particle_b), _layer(layer),
      _lantern(lantern), _update(update) {
    _isExist = 1;
    _ticker = Period::create(update, 0.22f, FHandler::create<&LanternGlow::onTick>(this));
}

LanternGlow::~LanternGlow() {
    if (_ticker) _ticker->free();
}

void LanternGlow::start() {
    // The running check makes repeated start or stop calls do nothing.
    if (!isRunning()) _ticker->start();
}

void LanternGlow::stop() {
    if (isRunning()) _ticker->stop();
}

bool LanternGlow::isRunning() const {
    return _ticker && _ticker->isRunning();
}

std::int32_t LanternGlow::onTick() {
    // With no lantern or layer, a tick makes nothing.
    if (!_lantern || !_layer) return 0;
    // One draw picks both the image and the colour, so each image always comes with its own tint.
    const bool light = platform::randomInt(0, 2) == 0;
    TSprite* mote = TSprite::create(light ? _img_lantern_particle_a : _img_lantern_particle_b);
    mote->blend(4);
    mote->colorFromInt(light ? 0xFFC861 : 0xFFE7A8);
    // The flame sits a little above the lantern's middle.
    // One draw per statement: arguments are evaluated in an order each
    // compiler picks, and a seed must give the same motes with every one.
    const float start_y = randomBetween(-6.0f, 4.0f);
    const float start_x = randomBetween(-6.0f, 6.0f);
    // Example: a lantern at (100, 50) with draws x 2 and y -3 puts the mote at (102, 47).
    mote->pos(_lantern->_x + start_x, _lantern->_y + start_y);
    const float size = randomBetween(0.5f, 1.1f);
    mote->setScale(size, size);
    _layer->addChild(mote);
    const float life = randomBetween(0.7f, 1.2f);
    // A negative rise moves the mote up, by 12 to 26 pixels over its life.
    const float rise = randomBetween(-26.0f, -12.0f);
    const float drift = randomBetween(-6.0f, 6.0f);
    // The move and the fade share `life`, so the mote stops as it vanishes; only the fade frees
    // the sprite.
    tieToGame(Move::by(mote, drift, rise, life, SineOut::instance(), _update), mote)->run();
    freeTargetAtEnd(
        tieToGame(Alpha::FromTo(mote, 0.8f, 0.0f, life, QuadIn::instance(), _update), mote), mote)
        ->run();
    return 0;
}
