/*
 * Pooled sprites that get their image directly or by path through a replaceable loader, and that
 * can copy themselves with another blend mode.
 */
#include "framework/display/TSprite.h"

#include "framework/display/SpriteImages.h"

TSprite::ImageLoader TSprite::image_loader = &loadSpriteImage;

TSprite* TSprite::create(platform::Image* image) {
    TSprite* sprite = PoolOfSprite::instance().pop();
    if (image) sprite->load(image);
    return sprite;
}

TSprite* TSprite::create(const std::string& source, std::int32_t flags) {
    TSprite* sprite = PoolOfSprite::instance().pop();
    // An empty path leaves the sprite without an image.
    if (!source.empty()) sprite->load(source, flags);
    return sprite;
}

void TSprite::teardown() {
    _pool_clear();
    PoolOfSprite::instance().push(this);
}

TSprite* TSprite::load(platform::Image* image) {
    _img = image;
    return this;
}

TSprite* TSprite::load(const std::string& source, std::int32_t flags) {
    // With no loader set, loading by path clears the image.
    _img = image_loader ? image_loader(source, flags) : nullptr;
    return this;
}

TSprite* TSprite::clear() {
    freeChildren();
    return this;
}

TSprite* TSprite::copy(std::int32_t keep_position, std::int32_t blend) {
    TSprite* twin = create(_img);
    twin->_img_frame = _img_frame;
    if (_img_rect) {
        // The rectangle is copied through the setter that matches this sprite's draw mode.
        if (_draw_mode == 2)
            twin->setSubImageRect(_img_rect);
        else
            twin->setImgRect(_img_rect);
    }
    twin->_blend = blend;
    if (keep_position) twin->assignPosition(this);
    return twin;
}

TSprite* TSprite::addLight(std::int32_t blend) {
    TSprite* light = copy(0, blend);
    // The position is not copied, so as a child the copy is placed relative to this sprite.
    addChild(light);
    return light;
}

TSprite* TSprite::frame(std::int32_t index) {
    _img_frame = index;
    return this;
}
