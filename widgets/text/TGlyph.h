#pragma once

#include "framework/display/TSprite.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class BitmapFont;
class IntRect;

// One glyph of a live text field: it draws the glyph's rectangle straight
// from the font's sheet image, so a text made of glyphs needs no images of
// its own and a re-layout allocates no pixels.
//
// The glyph turns and scales about its pivot (a RectAlign anchor of the
// glyph's rectangle); the sprite sits at pen + pivot, so the glyph's
// top-left corner stays at the pen position whatever the pivot.
class TGlyph : public TSprite {
public:
    // A glyph from the pool showing `rect` of the font's sheet with its
    // top-left corner at (x, y).
    static TGlyph* create(const BitmapFont& font, const IntRect& rect, std::int32_t pivot_align,
                          float x, float y);

    void teardown() override;
    void onDrawSubImage(DisplayObjectContainer* parent, FEvent* event) override;
    // The glyph's own box (and, when `exact`, its pixel's alpha).
    std::int32_t hitTestPoint(float x, float y, std::int32_t exact) override;
    std::int32_t width() override;
    std::int32_t height() override;

    float _pivot_x = 0, _pivot_y = 0;
};

using PoolOfTGlyph = Pool<TGlyph>;
