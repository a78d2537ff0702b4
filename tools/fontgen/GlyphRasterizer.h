#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fontgen {

// The anti-aliased coverage of one glyph and where it sits against the pen.
struct GlyphInk {
    int left = 0; // from the pen position to the first column
    int top = 0;  // from the baseline up to the first row
    int width = 0;
    int rows = 0;
    int advance = 0;           // whole pixels
    std::vector<uint8_t> gray; // width × rows coverage
};

// Renders glyphs of one TrueType/OpenType face with FreeType (light hinting, which
// keeps baselines and x-heights on whole pixels).
class GlyphRasterizer {
public:
    explicit GlyphRasterizer(const std::string& fontFile);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    void setPixelSize(float pixels);
    bool hasGlyph(char32_t code) const;
    // xScale < 1 narrows the glyph; embolden thickens strokes by that many pixels.
    GlyphInk render(char32_t code, float xScale = 1.0f, float embolden = 0.0f);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace fontgen
