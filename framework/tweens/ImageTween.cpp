/*
 * create pops a slide show from its pool and gives it a Period timer that calls onTick every `sec`
 * seconds, plus a TweenMaker on the same update event. It shows the first image at full alpha at
 * once. Each tick puts a transparent sprite of the current image on top of the layer and fades it
 * in with a sequence that later frees it. The tick then advances the index and lets go of the
 * textures of images that no child of the layer shows.
 */
#include "framework/tweens/ImageTween.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/TSprite.h"
#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/ticks/Period.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Graphics.h"

ImageTween* ImageTween::create(float x, float y, std::span<platform::Image* const> images,
                               DisplayObjectContainer* layer, float sec, UpdateEvent* update,
                               std::int32_t inc) {
    if (!update) update = APP::update.get();
    ImageTween* show = PoolOfImageTween::instance().pop();
    show->_index = 0;
    show->_duration = sec;
    show->_images.assign(images.begin(), images.end());
    show->_layer = layer;
    show->_x = x, show->_y = y;
    show->_inc = inc;
    show->_ticker.reset(
        Period::create(update, sec, FHandler::create<&ImageTween::onTick>(show)->auto_()));
    show->_ticker->start();
    show->_tm.reset(TweenMaker::create(update));
    if (!show->_images.empty()) {
        show->addPicture(1);
        show->succ();
    }
    return show;
}

void ImageTween::addPicture(float alpha) {
    TSprite* picture = TSprite::create(_images[_index]);
    picture->pos(_x, _y);
    picture->_alpha = alpha;
    if (_layer) _layer->addChild(picture);
    _tm->target(picture);
}

void ImageTween::succ() {
    const auto count = static_cast<std::int32_t>(_images.size());
    // Stepping backward adds count before the modulo, so index 0 of 4 images goes to 3 rather than
    // -1. An empty list never reaches this step: create and onTick both check for it first.
    _index = _inc ? (_index + 1) % count : (_index + count - 1) % count;
}

void ImageTween::onTick() {
    if (_images.empty()) return;
    addPicture(0);
    // The fade-in takes one duration and the wait another 1.25, so the sprite is freed with its
    // sequence 2.25 durations after it appeared, once the next picture covers it.
    _tm->seq()->AlphaTo(1.0f, _duration)->Wait(_duration * 1.25f)->x()->freeTargetWhenFree()->run();
    succ();
    dropTexturesOffScreen();
}

void ImageTween::dropTexturesOffScreen() {
    if (!_layer) return;
    for (platform::Image* image : _images) {
        bool shown = false;
        for (std::int32_t i = 0; i < _layer->numChildren() && !shown; ++i)
            shown = _layer->getChildAt(i)->_img == image;
        if (!shown) image->dropTexture();
    }
}

void ImageTween::teardown() {
    _ticker.reset();
    _tm.reset();
    _images.clear();
    _layer = nullptr;
    PoolOfImageTween::instance().push(this);
}
