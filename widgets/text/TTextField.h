#pragma once

#include "framework/display/DisplayObjectContainer.h"
#include "framework/input/TextFieldBox.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BitmapFont;
class IntRect;
namespace platform {
class Image;
}

// A live text: every glyph is a sprite of its own (TGlyph), cut from the
// font's sheet, so the text is re-laid out cheaply whenever it changes and
// glyphs can be placed, coloured and animated one by one.
//
// Single-line layout: the text on one line, its top at the field's origin;
// centred on the origin (codes 0 and 3), starting at it (1), or ending at it
// (2; with a fixed width set the text ends at that width instead).
// Multi-line layout (the default): the box layout of TextBoxLayout, the box
// `_fixedWidth` wide with its top-left corner at the origin; without a
// fixed width every paragraph is one line.
//
// Text alignment codes (`_text_align`): 0 centre, 1 left, 2 right,
// 3 justified. Text is UTF-8; characters the font lacks are skipped.
//
// A text that only stands on the screen can be drawn as one picture instead
// (drawAsOnePicture): the glyphs are copied into a single image at layout
// time, so a page of text is one draw a frame, not hundreds.
class TTextField : public DisplayObjectContainer, public TextFieldBox {
public:
    // A field from the pool in `font`, one-line unless `multiline`, showing
    // `text`.
    static TTextField* create(BitmapFont* font, std::string_view text = "",
                              std::int32_t multiline = 0);

    void _init() override;
    void teardown() override;
    void _pool_clear() override;

    // Colours the field and every glyph.
    void setColor(std::int32_t r, std::int32_t g, std::int32_t b) override;
    void SetColor(std::int32_t r, std::int32_t g, std::int32_t b) { setColor(r, g, b); }
    // Sets the blend mode of the field and every glyph.
    void blend(std::int32_t mode) override;
    void Blend(std::int32_t mode) { blend(mode); }

    // Shows `s` (nothing happens when it is the current text).
    void text(std::string_view s);
    const std::string& getText() const { return _text; }
    void font(BitmapFont* f);
    BitmapFont* getFont() const { return _font; }
    // The box width of the multi-line layout (below 1: no wrapping) and the
    // field's declared height; both re-lay out the text.
    void setFixedWidth(std::int32_t w);
    void setFixedHeight(std::int32_t h) { _fixedHeight = h; }
    // Chooses the layout (non-zero: multi-line) and the paragraph indent.
    void set_multiline(std::int32_t on, std::int32_t indent);
    std::int32_t get_multiline() const { return _is_multiline; }
    // Changes the text alignment keeping the text's middle where it was:
    // after the re-layout the field moves so that the middle of the text
    // lands on the same x.
    void set_align(std::int32_t code);
    // A character spacing of its own (instead of the font's) / the font's.
    void spasing(std::int32_t i);
    void reset_spasing();
    // Size of the last layout.
    std::int32_t width() override { return _width; }
    std::int32_t height() override { return _height; }
    // Non-zero: the text is laid out the same way but shown as one picture
    // of all its glyphs (the glyphs cannot be moved one by one then).
    void drawAsOnePicture(std::int32_t on);
    std::int32_t isOnePicture() const { return _one_picture; }
    // A new field with every setting, the display state and the text.
    TTextField* duplicate();

    // The text's box in the field's coordinates, tested with the pointer
    // (`exact` is ignored: the box counts, not the glyphs' pixels).
    std::int32_t hitTestPoint(float x, float y, std::int32_t exact) override;

    // The text field interface of the pointer recognisers: the box of the
    // laid-out text, given by its left edge.
    DisplayObject* fieldObject() override { return this; }
    float fieldWidth() override { return static_cast<float>(_width); }
    float fieldHeight() override { return static_cast<float>(_height); }
    std::int32_t fieldAlignment() override { return 1; }
    float fieldX() override;

    // The layouts (the current one is `_mp_update`). They free the glyphs
    // and make new ones.
    void _upd_multiline();
    void _upd_singleline();
    // Glyph sprites for `word` from the pen at (x, y); returns the pen after
    // the word.
    std::int32_t _makeWord(std::string_view word, std::int32_t x, std::int32_t y);

    std::string _text;
    BitmapFont* _font = nullptr;
    std::int32_t _fixedWidth = -1;
    std::int32_t _fixedHeight = -1;
    // The pivot (RectAlign code) of every glyph sprite.
    std::int32_t _glyph_align = 0;
    std::int32_t _paragraph_indent = 25;
    std::int32_t _text_align = 1;
    float _space_compression_ratio = 0.25f;
    std::int32_t _custom_spasing = 0;
    std::int32_t _spasing = 0;
    using Layout = void (TTextField::*)();
    Layout _mp_upd_multiline = &TTextField::_upd_multiline;
    Layout _mp_upd_singleline = &TTextField::_upd_singleline;
    Layout _mp_update = &TTextField::_upd_multiline;
    std::int32_t _is_multiline = 1;
    std::int32_t _width = 0;
    std::int32_t _height = 0;
    // Left edge of the laid-out text in the field's coordinates.
    std::int32_t _text_x = 0;

private:
    // Where a glyph of the laid-out text goes (top-left corner).
    struct PlacedGlyph {
        const IntRect* rect;
        std::int32_t x, y;
    };

    // Runs the current layout when there is a font.
    void relayout();
    void clearGlyphs();
    // Shows the glyphs gathered by the layout as one picture.
    void showPicture();

    std::int32_t _one_picture = 0;
    // The glyphs of the current layout while it gathers them for a picture.
    std::vector<PlacedGlyph> _placed;
    // The picture shown (from PoolOfTImage), or nothing.
    platform::Image* _picture = nullptr;
};

using PoolOfTTextField = Pool<TTextField>;
