/*
 * Builds pooled sprites that each show one rectangle of a bitmap font's shared sheet, turning and
 * scaling about a pivot. create places the sprite at pen plus pivot, and onDrawSubImage lends the
 * pivot to the sheet's handle for the draw only. hitTestPoint undoes the absolute transform back
 * into the glyph's rectangle.
 */
#include "widgets/text/TGlyph.h"

#include "framework/pools/IntRect.h"
#include "framework/pools/Rectangle.h"
#include "framework/resources/BitmapFont.h"
#include "platform/Graphics.h"
#include "widgets/text/RectAlign.h"

TGlyph* TGlyph::create(const BitmapFont& font, const IntRect& rect, std::int32_t pivot_align,
                       float x, float y) {
    TGlyph* glyph = PoolOfTGlyph::instance().pop();
    glyph->load(font._img.get());
    Rectangle* part = Rectangle::Create(static_cast<float>(rect._x), static_cast<float>(rect._y),
                                        static_cast<float>(rect._w), static_cast<float>(rect._h));
    glyph->setSubImageRect(part);
    // The temporary rectangle is freed right after it is handed to setSubImageRect.
    part->free();
    RectAlign::anchor(pivot_align, static_cast<float>(rect._w), static_cast<float>(rect._h), 0,
                      glyph->_pivot_x, glyph->_pivot_y);
    // With snap 0 the pivot keeps halves: a 9 x 12 rectangle centred gives a pivot of (4.5, 6), so
    // a pen at (100, 20) puts the sprite at (104.5, 26).
    glyph->pos(x + glyph->_pivot_x, y + glyph->_pivot_y);
    return glyph;
}

void TGlyph::teardown() {
    _pool_clear();
    _pivot_x = _pivot_y = 0;
    PoolOfTGlyph::instance().push(this);
}

void TGlyph::onDrawSubImage(DisplayObjectContainer* parent, FEvent* event) {
    if (!_img) return;
    // The sheet is shared by every glyph of the font: its handle is the
    // glyph's pivot only while the glyph draws.
    const float hx = _img->handleX(), hy = _img->handleY();
    _img->setHandle(_pivot_x, _pivot_y);
    TSprite::onDrawSubImage(parent, event);
    _img->setHandle(hx, hy);
}

std::int32_t TGlyph::hitTestPoint(float x, float y, std::int32_t exact) {
    // Zero scales are rejected here, before the divisions below.
    if (!_img || !_img_rect || _abs._scale_x == 0 || _abs._scale_y == 0) return 0;
    if (_abs._alpha < _alpha_check) return 0;
    const float dx = x - _abs._x, dy = y - _abs._y;
    // Turns the offset back by the absolute angle, unscales it and adds the pivot, so (0, 0) is
    // the glyph's top-left corner.
    const float lx = (dx * _abs._cos + dy * _abs._sin) / _abs._scale_x + _pivot_x;
    const float ly = (dy * _abs._cos - dx * _abs._sin) / _abs._scale_y + _pivot_y;
    if (!(lx >= 0.0f && ly >= 0.0f && lx < _img_rect->width && ly < _img_rect->height)) return 0;
    if (!exact) return 1;
    const std::uint32_t pixel = _img->pixel(0, static_cast<std::int32_t>(_img_rect->x + lx),
                                            static_cast<std::int32_t>(_img_rect->y + ly));
    // The top byte of the sheet pixel is taken as its alpha and weighted by the glyph's absolute
    // alpha.
    return (static_cast<float>(pixel >> 24) / 255.0f) * _abs._alpha > _alpha_check ? 1 : 0;
}

std::int32_t TGlyph::width() {
    return _img_rect ? static_cast<std::int32_t>(_img_rect->width) : 0;
}

std::int32_t TGlyph::height() {
    return _img_rect ? static_cast<std::int32_t>(_img_rect->height) : 0;
}
