/*
 * Lays a UTF-8 text out in a bitmap font and shows it either as glyph sprites or, in picture mode,
 * as one sprite over a pooled image composited from the font's sheet. Every setter ends in
 * relayout, which lends the field's spacing to the shared font and runs the layout chosen by
 * `_mp_update`. Both layouts clear the old glyphs, measure the text, feed words with pen positions
 * to _makeWord and finish with showPicture. Colour and blend set on the field reach every glyph,
 * including those made later.
 */
#include "widgets/text/TTextField.h"

#include "framework/display/TSprite.h"
#include "framework/pools/IntRect.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/Utf8.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include "widgets/text/TGlyph.h"
#include "widgets/text/TextBoxLayout.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Lends the font another character spacing for the lifetime of the object.
class SpacingOverride {
public:
    // Only an active override writes the spacing; its destructor restores the saved value, so
    // other fields sharing the font see the font's own spacing again.
    SpacingOverride(BitmapFont* font, bool active, std::int32_t spacing)
        : _font(active ? font : nullptr), _saved(font ? font->_dx : 0) {
        if (_font) _font->_dx = static_cast<float>(spacing);
    }
    ~SpacingOverride() {
        if (_font) _font->_dx = _saved;
    }
    SpacingOverride(const SpacingOverride&) = delete;
    SpacingOverride& operator=(const SpacingOverride&) = delete;

private:
    BitmapFont* _font;
    float _saved;
};

// Lays the part (sx, sy, w, h) of `sheet` over `canvas` at (x, y), both
// RGBA, with the "over" operator in straight alpha. Unlike the text images'
// compositing it weighs what lies under by its own alpha, so where the
// shadows of two neighbouring glyphs overlap the picture drawn over a
// background gives what drawing the two glyphs one after the other gives.
// The part must lie inside both pixmaps.
void composeOver(platform::Pixmap& canvas, const platform::Pixmap& sheet, std::int32_t sx,
                 std::int32_t sy, std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y) {
    for (std::int32_t row = 0; row < h; ++row) {
        const std::uint8_t* s = sheet.pixelAt(sx, sy + row);
        std::uint8_t* d = canvas.pixelAt(x, y + row);
        for (std::int32_t col = 0; col < w; ++col, s += 4, d += 4) {
            const float a = static_cast<float>(s[3]) / 255.0f;
            if (a == 0) continue;
            // For example, a source alpha of 0.5 over an opaque pixel gives under 0.5 and out 1,
            // so each channel is the plain average. Over a fully transparent pixel under is 0 and
            // the source colour is kept. out is never 0, because a = 0 was skipped.
            const float under = static_cast<float>(d[3]) / 255.0f * (1.0f - a);
            const float out = a + under;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(std::lround(
                    (static_cast<float>(s[c]) * a + static_cast<float>(d[c]) * under) / out));
            d[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
        }
    }
}

} // namespace

TTextField* TTextField::create(BitmapFont* font, std::string_view text, std::int32_t multiline) {
    TTextField* field = PoolOfTTextField::instance().pop();
    field->_font = font;
    // The layout is switched before text() so the text is laid out with it; a one-line field also
    // gets an indent of 0.
    if (!multiline) field->set_multiline(0, 0);
    field->text(text);
    return field;
}

void TTextField::_init() {
    DisplayObjectContainer::_init();
    _text.clear();
    _font = nullptr;
    _fixedWidth = -1;
    _fixedHeight = -1;
    _glyph_align = 0;
    _paragraph_indent = 25;
    _text_align = 1;
    _space_compression_ratio = 0.25f;
    _custom_spasing = 0;
    _spasing = 0;
    // A pooled field comes back as multi-line, matching the member defaults.
    _mp_update = _mp_upd_multiline;
    _is_multiline = 1;
    _width = _height = _text_x = 0;
    _one_picture = 0;
}

void TTextField::teardown() {
    _pool_clear();
    PoolOfTTextField::instance().push(this);
}

void TTextField::_pool_clear() {
    DisplayObjectContainer::_pool_clear();
    PoolOfTImage::instance().push(std::exchange(_picture, nullptr));
    _placed.clear();
    _text.clear();
    _font = nullptr;
    _width = _height = _text_x = 0;
}

void TTextField::setColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    DisplayObjectContainer::setColor(r, g, b);
    // Glyphs made later take the colour in _makeWord, so the field's colour covers the whole text.
    for (DisplayObject* glyph = _childs.first; glyph; glyph = glyph->_link.next)
        glyph->setColor(r, g, b);
}

void TTextField::blend(std::int32_t mode) {
    DisplayObjectContainer::blend(mode);
    for (DisplayObject* glyph = _childs.first; glyph; glyph = glyph->_link.next)
        glyph->blend(mode);
}

void TTextField::text(std::string_view s) {
    // Equal text skips the re-layout, so setting the same string every frame makes no glyphs.
    if (s == _text) return;
    _text = s;
    relayout();
}

void TTextField::font(BitmapFont* f) {
    _font = f;
    if (!_text.empty()) relayout();
}

void TTextField::setFixedWidth(std::int32_t w) {
    _fixedWidth = w;
    relayout();
}

void TTextField::set_multiline(std::int32_t on, std::int32_t indent) {
    _is_multiline = on ? 1 : 0;
    _mp_update = on ? _mp_upd_multiline : _mp_upd_singleline;
    _paragraph_indent = indent;
    relayout();
}

void TTextField::set_align(std::int32_t code) {
    // Example: _x 100, _text_x 0 and width 80 give a middle of 140. After a one-line switch to
    // centre, _text_x is -40, so _x becomes 140 + 40 - 40 = 140 and the text again spans 100 to
    // 180.
    const float middle = _x + static_cast<float>(_text_x) + static_cast<float>(_width) * 0.5f;
    _text_align = code;
    relayout();
    _x = middle - static_cast<float>(_text_x) - static_cast<float>(_width) * 0.5f;
}

void TTextField::drawAsOnePicture(std::int32_t on) {
    _one_picture = on ? 1 : 0;
    relayout();
}

void TTextField::spasing(std::int32_t i) {
    _custom_spasing = 1;
    _spasing = i;
    relayout();
}

void TTextField::reset_spasing() {
    _custom_spasing = 0;
    relayout();
}

void TTextField::relayout() {
    if (!_font) return;
    // The override lasts for the layout call only, so the font's own spacing returns when this
    // method ends.
    SpacingOverride spacing(_font, _custom_spasing != 0, _spasing);
    (this->*_mp_update)();
}

void TTextField::clearGlyphs() {
    // Frees the glyph sprites and any picture sprite together, since both are children.
    freeChildren();
    PoolOfTImage::instance().push(std::exchange(_picture, nullptr));
    _placed.clear();
}

void TTextField::showPicture() {
    if (!_one_picture || _placed.empty()) return;
    // The picture covers every glyph's rectangle.
    std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = left;
    std::int32_t right = std::numeric_limits<std::int32_t>::min(), bottom = right;
    for (const PlacedGlyph& glyph : _placed) {
        left = std::min(left, glyph.x);
        top = std::min(top, glyph.y);
        right = std::max(right, glyph.x + glyph.rect->_w);
        bottom = std::max(bottom, glyph.y + glyph.rect->_h);
    }
    // Glyphs are composited in the order they would be drawn, so where
    // neighbours overlap the later one lies on top, as on the screen.
    platform::Pixmap canvas(right - left, bottom - top, platform::PixelFormat::Rgba8888);
    const platform::Pixmap& sheet = _font->_img->sheet();
    for (const PlacedGlyph& glyph : _placed)
        composeOver(canvas, sheet, glyph.rect->_x, glyph.rect->_y, glyph.rect->_w, glyph.rect->_h,
                    glyph.x - left, glyph.y - top);
    _placed.clear();
    _picture = PoolOfTImage::instance().pop(std::move(canvas),
                                            _font->_img->flags() & ~platform::IMAGE_MIDHANDLE);
    // Without an image from the pool no sprite is added, and since no glyphs were made the field
    // shows nothing.
    if (!_picture) return;
    _picture->setHandle(0, 0);
    TSprite* sprite = TSprite::create(_picture);
    sprite->pos(static_cast<float>(left), static_cast<float>(top));
    sprite->setColor(_r, _g, _b);
    sprite->DisplayObject::blend(_blend);
    addChild(sprite);
}

void TTextField::_upd_singleline() {
    clearGlyphs();
    _width = _height = _text_x = 0;
    if (_text.empty() || !_font || !_font->_img) return;
    _width = _font->TextWidth(_text);
    _height = static_cast<std::int32_t>(_font->_dy);
    switch (_text_align) {
    case 0:
    case 3:
        // A width of 81 gives -40.5, truncated toward zero to -40.
        _text_x = static_cast<std::int32_t>(static_cast<float>(-_width) * 0.5f);
        break;
    case 2:
        // For example, a fixed width of 200 and a width of 81 give 119.
        _text_x = _fixedWidth > 0 ? _fixedWidth - _width : -_width;
        break;
    // Code 1 and any unknown code start the text at the origin.
    default:
        _text_x = 0;
        break;
    }
    _makeWord(_text, _text_x, 0);
    showPicture();
}

void TTextField::_upd_multiline() {
    clearGlyphs();
    _width = _height = _text_x = 0;
    if (_text.empty() || !_font || !_font->_img) return;
    const TextBoxLayout layout = TextBoxLayout::make(*_font, _text, _fixedWidth, _text_align,
                                                     _paragraph_indent, _space_compression_ratio);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextBoxLine& line = layout.lines[i];
        // Each line's top is its index times the line height, truncated per line, so fractional
        // heights do not accumulate rounding.
        const auto y = static_cast<std::int32_t>(static_cast<float>(i) * _font->_dy);
        for (std::int32_t k = 0; k < line.count; ++k)
            _makeWord(layout.words[line.first + k], layout.xs[line.first + k], y);
    }
    _width = layout.width;
    _height = static_cast<std::int32_t>(static_cast<float>(layout.lines.size()) * _font->_dy);
    showPicture();
}

std::int32_t TTextField::_makeWord(std::string_view word, std::int32_t x, std::int32_t y) {
    Utf8Reader reader(word);
    char32_t code;
    while (reader.next(code)) {
        const IntRect* rect = _font->RectOfChar(static_cast<std::int32_t>(code));
        if (rect) {
            // A glyph of zero width draws nothing and does not move the pen.
            if (rect->_w <= 0) continue;
            if (_one_picture) {
                _placed.push_back({rect, x, y});
            } else {
                TGlyph* glyph = TGlyph::create(*_font, *rect, _glyph_align, static_cast<float>(x),
                                               static_cast<float>(y));
                glyph->setColor(_r, _g, _b);
                glyph->DisplayObject::blend(_blend);
                addChild(glyph);
            }
            // The pen is truncated after each glyph: x 10, width 7 and spacing 1.5 give 18.
            x = static_cast<std::int32_t>(static_cast<float>(x) + static_cast<float>(rect->_w) +
                                          _font->_dx);
        } else if (code == U' ') {
            // A space without a glyph advances by the font's space width; any other missing
            // character is skipped without moving the pen.
            x = static_cast<std::int32_t>(static_cast<float>(x) + _font->_space_w);
        }
    }
    return x;
}

TTextField* TTextField::duplicate() {
    TTextField* copy = PoolOfTTextField::instance().pop();
    copy->_font = _font;
    copy->_fixedWidth = _fixedWidth;
    copy->_fixedHeight = _fixedHeight;
    copy->_glyph_align = _glyph_align;
    copy->_paragraph_indent = _paragraph_indent;
    copy->_text_align = _text_align;
    copy->_space_compression_ratio = _space_compression_ratio;
    copy->_custom_spasing = _custom_spasing;
    copy->_spasing = _spasing;
    copy->_is_multiline = _is_multiline;
    copy->_one_picture = _one_picture;
    copy->_mp_update = _mp_update;
    copy->pos(_x, _y);
    copy->rotateEntity(_rotation);
    copy->_image_rotation = _image_rotation;
    copy->setScale(_scale_x, _scale_y);
    copy->setAlpha(_alpha);
    copy->_handle_x = _handle_x;
    copy->_handle_y = _handle_y;
    copy->_alpha_check = _alpha_check;
    // The container versions are used because the copy has no glyphs yet; text() comes last so the
    // layout sees every copied setting.
    copy->DisplayObjectContainer::setColor(_r, _g, _b);
    copy->DisplayObjectContainer::blend(_blend);
    copy->text(_text);
    return copy;
}

std::int32_t TTextField::hitTestPoint(float x, float y, std::int32_t) {
    if (_width <= 0 || _height <= 0 || _abs._alpha < _alpha_check) return 0;
    // After the conversion the box runs from _text_x to _text_x + _width across and from 0 to
    // _height down.
    GlobalToLocal(x, y);
    const auto left = static_cast<float>(_text_x);
    return x >= left && x < left + static_cast<float>(_width) && y >= 0 &&
                   y < static_cast<float>(_height)
               ? 1
               : 0;
}

float TTextField::fieldX() {
    // The left edge in global space: the field's absolute x plus _text_x scaled by the absolute
    // horizontal scale.
    return _abs._x + static_cast<float>(_text_x) * _abs._scale_x;
}
