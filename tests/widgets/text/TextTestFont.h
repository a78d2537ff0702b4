#pragma once

#include "framework/resources/BitmapFont.h"

#include <cstdint>
#include <memory>
#include <vector>

// A font whose measures are easy to check by hand: lower-case letters and
// digits 5 px wide, upper-case letters and Cyrillic Ж, ж, П, р, и, в, е, т
// 7 px, the punctuation . , ' - 2 px; glyphs 8 px tall in 10 px lines, a
// 4 px space and a spacing of 1. A word of n lower-case letters is
// 6n - 1 px wide and the box layouts step 5 px between words.
//
// Every glyph is an opaque block of its own colour (0xFF000000 + code), so a
// rendered text shows where each glyph landed.
namespace text_test {

class TestFont : public BitmapFont {
public:
    static std::unique_ptr<TestFont> make() {
        std::unique_ptr<TestFont> font(new TestFont);
        font->build();
        return font;
    }

    static std::uint32_t colorOf(std::int32_t code) {
        return 0xFF000000u | static_cast<std::uint32_t>(code);
    }

private:
    TestFont() = default;

    void build() {
        std::vector<Glyph> glyphs;
        std::int32_t x = 0;
        auto add = [&](std::int32_t code, std::int32_t w) {
            glyphs.push_back({code, x, 0, w, 8});
            x += w;
        };
        for (std::int32_t c = 'a'; c <= 'z'; ++c)
            add(c, 5);
        for (std::int32_t c = '0'; c <= '9'; ++c)
            add(c, 5);
        for (std::int32_t c = 'A'; c <= 'Z'; ++c)
            add(c, 7);
        for (std::int32_t c : {0x416, 0x436, 0x41F, 0x440, 0x438, 0x432, 0x435, 0x442})
            add(c, 7);
        for (std::int32_t c : {'.', ',', '\'', '-'})
            add(c, 2);
        platform::Pixmap sheet(x, 8);
        for (const Glyph& glyph : glyphs)
            for (std::int32_t py = 0; py < glyph.h; ++py)
                for (std::int32_t px = 0; px < glyph.w; ++px)
                    sheet.writePixel(glyph.x + px, py, colorOf(glyph.code));
        setGlyphs(glyphs);
        setSheet(std::move(sheet), 0);
        _dy = 10;
        _space_w = 4;
        _dx = 1;
    }
};

} // namespace text_test
