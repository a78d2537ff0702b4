#pragma once

#include "framework/pools/IntRect.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A font drawn from a sheet of pre-rendered glyphs. Each glyph is a rectangle
// of the sheet; text is measured by adding glyph widths plus the character
// spacing, and rendered once into an image by compositing the glyphs.
//
// Glyphs of codes up to 255 are found by indexing `_bounds`; higher codes
// (Cyrillic, typographic punctuation) through `_map`. Text is UTF-8.
//
// A duplicate made with Assign shares the sheet and the glyph rectangles; the
// rectangles go back to their pool when the last font holding them lets go,
// so clearing one font never disturbs another.
class BitmapFont {
public:
    // The descriptor's first token for grid fonts.
    static constexpr std::string_view MAGIC = "holmvdbfg1";

    using GlyphArray = std::vector<IntRect*>;
    using GlyphMap = std::unordered_map<std::int32_t, IntRect*>;

    static std::unique_ptr<BitmapFont> create();
    virtual ~BitmapFont() = default;

    // Shares every field of `other`.
    virtual void Assign(const BitmapFont& other);
    virtual void charSpacing(float spacing);
    virtual std::int32_t getCharSpasing() const;
    // The glyph of a character code, or nullptr when the font has none.
    virtual const IntRect* RectOfChar(std::int32_t code) const;
    // Forgets every glyph, the sheet and the metrics: the font is empty.
    virtual void Clear();
    // Lets the sheet's decoded pixels go (a sheet loaded from a file): text
    // drawn as glyphs needs only its texture, and text rendered into images
    // decodes the sheet again when it next needs it.
    void releaseSheetPixels();
    // True while the sheet's decoded pixels are in memory.
    bool holdsSheetPixels() const;

    // Single-row sheet: see BitmapFontLoad.cpp. Returns 1, or 0 with the font
    // left empty.
    virtual std::int32_t LoadVariableWidthFont(const std::string& path, std::int32_t flags);
    // Grid sheet with a "holmvdbfg1" descriptor beside it (same name, ".txt").
    // Returns 1, or 0 with the font left empty.
    virtual std::int32_t LoadHMBFG_1(const std::string& path, std::int32_t flags);

    // The text rendered into a single-frame image taken from PoolOfTImage
    // (give it back with PoolOfTImage::push), or nullptr when the text has
    // nothing to show ("", or no glyph and no height).
    virtual platform::Image* TextToImage(std::string_view text, std::int32_t flags);
    // Composites `src` over `dst` with its top-left corner at (x, y); both
    // must be 32-bit with alpha last (RGBA or BGRA byte order).
    virtual void pm_paint(platform::Pixmap& dst, const platform::Pixmap& src, std::int32_t x,
                          std::int32_t y) const;
    // Width and height of the text's rendered image; lines end at "\n".
    virtual void TextBounds(std::string_view text, std::int32_t& w, std::int32_t& h) const;
    virtual std::int32_t TextWidth(std::string_view text) const;
    // TextWidth of the first n characters.
    virtual std::int32_t TextPartWidth(std::string_view text, std::int32_t n) const;
    // Copies a glyph (no blending) into `pixmap` at (x, y) and advances x;
    // 0 (nothing drawn, no advance) when the font has no such glyph.
    virtual std::int32_t drawChar(platform::Pixmap& pixmap, std::int32_t code, std::int32_t& x,
                                  std::int32_t y) const;
    // drawChar for every character; returns how many were drawn.
    virtual std::int32_t drawWord(platform::Pixmap& pixmap, std::string_view word, std::int32_t& x,
                                  std::int32_t y) const;
    // Measures each word with TextBounds into `widths` / `heights` and gives
    // the smallest and largest width (the largest int32 and 0 for no words).
    virtual void wordsBounds(const std::vector<std::string>& words, std::int32_t& minWidth,
                             std::int32_t& maxWidth, std::vector<std::int32_t>& widths,
                             std::vector<std::int32_t>& heights) const;

    // Composites the part (sx, sy, sw, sh) of `src` as pm_paint does; the part
    // is clipped to the source, the result to every edge of the destination.
    static void paintRect(platform::Pixmap& dst, const platform::Pixmap& src, std::int32_t sx,
                          std::int32_t sy, std::int32_t sw, std::int32_t sh, std::int32_t x,
                          std::int32_t y);

    std::int32_t _first_char = 0;
    std::int32_t _last_char = -1;
    std::shared_ptr<platform::Image> _img;
    float _dx = 0;
    float _dy = 0;
    std::shared_ptr<const GlyphArray> _bounds;
    std::shared_ptr<const GlyphMap> _map;
    float _space_w = 0;

protected:
    BitmapFont() = default;

    // Files a glyph list (code, rectangle) and the sheet into the font.
    struct Glyph {
        std::int32_t code;
        std::int32_t x, y, w, h;
    };
    void setGlyphs(const std::vector<Glyph>& glyphs);
    void setSheet(platform::Pixmap sheet, std::int32_t flags);
    void setSheet(std::unique_ptr<platform::Image> sheet);
};
