/*
 * Builds a font's glyph tables and measures UTF-8 text with them. setGlyphs files codes 0 to 255
 * in an array and higher ones in a map, RectOfChar looks codes up there, and the measuring methods
 * move a whole-pixel pen by each glyph's width plus the spacing.
 */
#include "framework/resources/BitmapFont.h"

#include "framework/resources/Utf8.h"

#include <algorithm>
#include <limits>

namespace {

// Gives every rectangle of a glyph table back to its pool with the table.
struct FreeArray {
    // These deleters stay with the shared tables, so rectangles reach their pool only when the
    // last font drops a table.
    void operator()(const BitmapFont::GlyphArray* rects) const {
        for (IntRect* rect : *rects)
            if (rect) rect->free();
        delete rects;
    }
};
struct FreeMap {
    void operator()(const BitmapFont::GlyphMap* rects) const {
        for (const auto& [code, rect] : *rects)
            rect->free();
        delete rects;
    }
};

// Pen positions are whole pixels: every step is truncated toward zero.
std::int32_t advance(std::int32_t pen, float by) {
    // Example: pen 10 by 3.6 gives 13; by -2.5 gives 7, since 7.5 truncates toward zero.
    return static_cast<std::int32_t>(static_cast<float>(pen) + by);
}

} // namespace

std::unique_ptr<BitmapFont> BitmapFont::create() {
    return std::unique_ptr<BitmapFont>(new BitmapFont);
}

// Copies the shared pointers, so both fonts use one sheet and one pair of glyph tables.
void BitmapFont::Assign(const BitmapFont& other) {
    _first_char = other._first_char;
    _last_char = other._last_char;
    _img = other._img;
    _dx = other._dx;
    _dy = other._dy;
    _bounds = other._bounds;
    _map = other._map;
    _space_w = other._space_w;
}

void BitmapFont::charSpacing(float spacing) {
    _dx = spacing;
}

std::int32_t BitmapFont::getCharSpasing() const {
    return static_cast<std::int32_t>(_dx);
}

// Codes in [_first_char, _last_char] are answered from the array even when their slot is empty;
// only other codes go to the map.
const IntRect* BitmapFont::RectOfChar(std::int32_t code) const {
    if (_bounds && code >= _first_char && code <= _last_char)
        return (*_bounds)[static_cast<std::size_t>(code - _first_char)];
    if (!_map || _map->empty()) return nullptr;
    auto found = _map->find(code);
    return found == _map->end() ? nullptr : found->second;
}

void BitmapFont::Clear() {
    _first_char = 0;
    // _last_char below _first_char makes the array range match no code.
    _last_char = -1;
    _img.reset();
    _dx = _dy = _space_w = 0;
    _bounds.reset();
    _map.reset();
}

void BitmapFont::releaseSheetPixels() {
    if (_img) _img->releasePixels();
}

bool BitmapFont::holdsSheetPixels() const {
    return _img && _img->holdsPixels();
}

void BitmapFont::setGlyphs(const std::vector<Glyph>& glyphs) {
    // first and last are found over codes 0 to 255 only; with none, the range becomes the empty
    // 0..-1 and no array is made.
    std::int32_t first = 255, last = 0;
    for (const Glyph& glyph : glyphs) {
        if (glyph.code < 0 || glyph.code > 255) continue;
        first = std::min(first, glyph.code);
        last = std::max(last, glyph.code);
    }
    std::unique_ptr<GlyphArray, FreeArray> bounds;
    // Held in unique_ptrs with the freeing deleters, so a throw part way gives the rectangles made
    // so far back to their pool.
    std::unique_ptr<GlyphMap, FreeMap> map(new GlyphMap);
    if (last >= first) {
        bounds.reset(new GlyphArray(static_cast<std::size_t>(last - first + 1), nullptr));
    } else {
        first = 0, last = -1;
    }
    for (const Glyph& glyph : glyphs) {
        if (glyph.code < 0) continue;
        IntRect* rect = IntRect::Create(glyph.x, glyph.y, glyph.w, glyph.h);
        IntRect** slot = glyph.code <= 255
                             ? &(*bounds)[static_cast<std::size_t>(glyph.code - first)]
                             : &(*map)[glyph.code];
        // A code listed twice keeps its last rectangle.
        if (*slot) (*slot)->free();
        *slot = rect;
    }
    _first_char = first;
    _last_char = last;
    _bounds = std::move(bounds);
    // An empty map is dropped, letting RectOfChar skip the lookup.
    _map = map->empty() ? nullptr : std::shared_ptr<const GlyphMap>(std::move(map));
}

// Glyphs of zero width add nothing, not even spacing; a space without a glyph adds _space_w, and
// other unknown characters add nothing. The spacing after the last glyph is taken off: widths 5
// and 6 with spacing 1 give pens 6 and 13, and the result is 12.
std::int32_t BitmapFont::TextPartWidth(std::string_view text, std::int32_t n) const {
    Utf8Reader reader(text);
    std::int32_t pen = 0;
    char32_t code;
    for (std::int32_t i = 0; i < n && reader.next(code); ++i) {
        const IntRect* rect = RectOfChar(static_cast<std::int32_t>(code));
        if (rect) {
            if (rect->_w > 0) pen = advance(pen, static_cast<float>(rect->_w) + _dx);
        } else if (code == U' ') {
            pen = advance(pen, _space_w);
        }
    }
    return advance(pen, -_dx);
}

std::int32_t BitmapFont::TextWidth(std::string_view text) const {
    // The largest int32 as n measures the whole text.
    return TextPartWidth(text, std::numeric_limits<std::int32_t>::max());
}

void BitmapFont::TextBounds(std::string_view text, std::int32_t& w, std::int32_t& h) const {
    w = 0;
    h = 0;
    // h takes _dy per line break and, at the end, the tallest glyph of the last line only: ab, a
    // line break, then c, with _dy 12 and a 9-pixel-high c, gives 21.
    std::int32_t pen = 0, lineHeight = 0;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code)) {
        if (code == U'\n') {
            // Every line is measured like the last one, without the spacing
            // after its last glyph: with a negative spacing that glyph reaches
            // past the pen, and the image must still hold it.
            h = advance(h, _dy);
            w = std::max(w, advance(pen, -_dx));
            pen = 0;
            lineHeight = 0;
            continue;
        }
        const IntRect* rect = RectOfChar(static_cast<std::int32_t>(code));
        if (rect) {
            if (rect->_w > 0) {
                pen = advance(pen, static_cast<float>(rect->_w) + _dx);
                lineHeight = std::max(lineHeight, rect->_h);
            }
        } else if (code == U' ') {
            pen = advance(pen, _space_w);
        }
    }
    w = std::max(w, advance(pen, -_dx));
    h += lineHeight;
}

void BitmapFont::wordsBounds(const std::vector<std::string>& words, std::int32_t& minWidth,
                             std::int32_t& maxWidth, std::vector<std::int32_t>& widths,
                             std::vector<std::int32_t>& heights) const {
    minWidth = std::numeric_limits<std::int32_t>::max();
    maxWidth = 0;
    widths.assign(words.size(), 0);
    heights.assign(words.size(), 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        TextBounds(words[i], widths[i], heights[i]);
        minWidth = std::min(minWidth, widths[i]);
        maxWidth = std::max(maxWidth, widths[i]);
    }
}
